#pragma once
// A mediation a test scripts by hand, over the hand-scripted units: initialised at once, units made for
// the permissions asked, and a recreation that can be told to fail after it replaced the footer unit (as
// a real one may fail half-way).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakeAdUnits.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/IAdsMediation.h"

class FakeAdsMediation : public Tarrow::Modules::Advertisement::Mediation::Api::IAdsMediation {
public:
    using AdsPermissions = Tarrow::Modules::Advertisement::Mediation::Api::AdsPermissions;
    using PermissionResolver = std::function<AdsPermissions()>;

    explicit FakeAdsMediation(PermissionResolver resolver) : resolver_(std::move(resolver)) {}

    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IBannerUnit* FooterBanner() const override {
        return footer.get();
    }
    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IMrecUnit* MediumRect() const override {
        return mrec.get();
    }
    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IInterstitialUnit* Interstitial() const override {
        return interstitial.get();
    }
    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IRewardedUnit* RewardedVideo() const override {
        return rewarded.get();
    }
    bool IsInitialized() const override { return initialized; }
    std::string MediationName() const override { return name; }
    std::string AdmobSDKVersion() const override { return "SDKVersion fake"; }
    bool IsTestModeEnabled() const override { return false; }
    void SetIsTestModeEnabled(bool) override {}
    void UpdateTestDeviceStatus() override {}
    Engine::Task<> InitializeAsync() override {
        initialized = true;
        co_return;
    }
    Engine::Task<> CreateAdUnitsAsync(AdsPermissions) override {
        footer = std::make_unique<FakeBannerUnit>();
        mrec = std::make_unique<FakeBannerUnit>();
        interstitial = std::make_unique<FakeInterstitialUnit>();
        rewarded = std::make_unique<FakeRewardedUnit>();
        co_return;
    }
    Engine::Task<AdsPermissions> RecreateAdUnitsAsync() override {
        ++recreations;
        // The replaced unit stays alive, as the real mediation keeps it, for a wrapper still pointing at it.
        replaced.push_back(std::move(footer));
        footer = std::make_unique<FakeBannerUnit>();
        footer->id = "fake-banner-" + std::to_string(recreations);
        if (failRecreate) throw std::runtime_error("recreation broke");
        co_return resolver_ ? resolver_() : AdsPermissions();
    }
    void Cleanup() override {}
    void OpenAdInspector() override {}

    std::unique_ptr<FakeBannerUnit> footer;
    std::unique_ptr<FakeBannerUnit> mrec;
    std::unique_ptr<FakeInterstitialUnit> interstitial;
    std::unique_ptr<FakeRewardedUnit> rewarded;
    std::vector<std::unique_ptr<FakeBannerUnit>> replaced;
    bool initialized = false;
    bool failRecreate = false;
    int recreations = 0;
    std::string name;

private:
    PermissionResolver resolver_;
};
