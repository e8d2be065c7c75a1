#pragma once
// A mediation over hand-scripted units, for the ad module's mediation factory. The units live in a set the
// test keeps, so they outlive any mediation the module makes and drops; a kind the permissions forbid gets
// no unit, as the real mediation makes none.

#include <memory>
#include <string>

#include "FakeAdUnits.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/IAdsMediation.h"

struct FakeAdUnitSet {
    FakeBannerUnit footer;
    FakeBannerUnit mrec;
    FakeInterstitialUnit interstitial;
    FakeRewardedUnit rewarded;
    int mediationsMade = 0;

    FakeAdUnitSet() {
        footer.id = "fake-footer";
        mrec.id = "fake-mrec";
    }
};

class FakeAdsMediation : public Tarrow::Modules::Advertisement::Mediation::Api::IAdsMediation {
public:
    using AdsPermissions = Tarrow::Modules::Advertisement::Mediation::Api::AdsPermissions;
    using Ads = Tarrow::Modules::Advertisement::Ads;

    FakeAdsMediation(std::shared_ptr<FakeAdUnitSet> units, Ads::PermissionResolver permissions)
        : units_(std::move(units)), permissions_(std::move(permissions)) {
        ++units_->mediationsMade;
    }

    // What the module's SetMediationFactory takes.
    static Ads::MediationFactory Factory(std::shared_ptr<FakeAdUnitSet> units) {
        return [units](const Tarrow::Modules::Advertisement::AdsConfig&,
                       std::shared_ptr<Tarrow::Modules::Advertisement::Revenue::PaidEventsSender>, Ads::Action,
                       Ads::PermissionResolver permissions) {
            return std::make_unique<FakeAdsMediation>(units, std::move(permissions));
        };
    }

    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IBannerUnit* FooterBanner() const override {
        return made_ && allowed_.IsFooterAllowed ? &units_->footer : nullptr;
    }
    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IMrecUnit* MediumRect() const override {
        return made_ && allowed_.IsMrecAllowed ? &units_->mrec : nullptr;
    }
    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IInterstitialUnit* Interstitial() const override {
        return made_ && allowed_.IsInterstitialAllowed ? &units_->interstitial : nullptr;
    }
    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IRewardedUnit* RewardedVideo() const override {
        return made_ && allowed_.IsRewardedAllowed ? &units_->rewarded : nullptr;
    }
    bool IsInitialized() const override { return initialized_; }
    std::string MediationName() const override { return "Fake Mediation"; }
    std::string AdmobSDKVersion() const override { return "0.0"; }
    bool IsTestModeEnabled() const override { return false; }
    void SetIsTestModeEnabled(bool) override {}
    void UpdateTestDeviceStatus() override {}
    Engine::Task<> InitializeAsync() override {
        initialized_ = true;
        co_return;
    }
    Engine::Task<> CreateAdUnitsAsync(AdsPermissions permissions) override {
        allowed_ = permissions;
        made_ = true;
        co_return;
    }
    Engine::Task<AdsPermissions> RecreateAdUnitsAsync() override {
        allowed_ = permissions_ ? permissions_() : AdsPermissions{};
        made_ = true;
        co_return allowed_;
    }
    void Cleanup() override { made_ = false; }
    void OpenAdInspector() override {}

private:
    std::shared_ptr<FakeAdUnitSet> units_;
    Ads::PermissionResolver permissions_;
    AdsPermissions allowed_;
    bool initialized_ = false;
    bool made_ = false;
};
