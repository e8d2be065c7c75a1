#pragma once
// The ad module of the running world over hand-scripted units (FakeAdsMediation): an Android declination
// with every kind switched on, the remote "AdsConfig" a test gives, the tracking decision made at once
// (no prompt provider) and the overlay templates in an asset store of its own. Start steps the world until
// the module is Ready and answers the mediation, whose units the test then scripts.

#include <functional>
#include <memory>
#include <string>

#include "FakeAdsMediation.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Config/AdsConfigRemote.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsOverlayTemplates.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Ui/BlockerActivator.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/Modules/Att/IAttProvider.h"
#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"

class ScriptedAdsModule {
public:
    using Ads = Tarrow::Modules::Advertisement::Ads;

    // Probability 0 at every named moment: a test switches on the moments it wants.
    static constexpr const char* NoInterstitials =
        R"({"MinSecondsBetweenInterstitials": 0, "NewGameInterstitialProbability": 0,
            "EndGameBeforeResultsInterstitialProbability": 0})";

    ScriptedAdsModule() {
        templates_.FullscreenAdInteractionBlocker = Tarrow::Modules::Advertisement::Ui::AdsOverlayTemplates::InteractionBlockerPath;
        templates_.FastRewardedLoadingScreen = Tarrow::Modules::Advertisement::Ui::AdsOverlayTemplates::LoadingScreenPath;
    }
    ~ScriptedAdsModule() {
        if (ownsAssets_) Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
    }
    ScriptedAdsModule(const ScriptedAdsModule&) = delete;
    ScriptedAdsModule& operator=(const ScriptedAdsModule&) = delete;

    // None when the module did not become Ready within `maxFrames` calls of `frame`.
    FakeAdsMediation* Start(Engine::World& world, const std::string& adsConfig, const std::function<void()>& frame,
               int maxFrames = 200) {
        if (!Tarrow::ServiceLocator<Engine::AssetStore>::Instance()) {
            auto assets = std::make_shared<Engine::AssetStore>(std::string{});
            Tarrow::Modules::Advertisement::Ui::AdsOverlayTemplates::Register(*assets);
            Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(assets);
            ownsAssets_ = true;
        }
        auto& declination = world.CreateObject("ScriptedAdsDeclination").AddComponent<Tarrow::AppDeclinationManager>();
        auto& android = declination.Android;
        android.AndroidBannerAdUnit = "banner";
        android.AndroidMediumRectAdUnit = "mrec";
        android.AndroidInterstitialAdUnit = "interstitial";
        android.AndroidRewardedVideoAdUnit = "rewarded";
        android.AndroidFastRewardedVideoAdUnit = "";
        android.IsRewardedVideoEnabled = true;
        android.ShowFooterOnAdModuleReady = false;
        remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
            {Tarrow::Modules::Advertisement::AdsConfigRemote::RemoteKey, adsConfig}});
        remote.SetInitialFetchDone(true);
        remote.SetInitializationFinished(true);

        auto& att = *Tarrow::Modules::Att::AttManager::CreateInstance();
        att.Initialize(&remote, events, android, nullptr, nullptr, std::make_unique<NoPrompt>());

        Ads& ads = *Ads::CreateInstance();
        ads.SetMediationFactory([](const Tarrow::Modules::Advertisement::AdsConfig&,
                                   std::shared_ptr<Tarrow::Modules::Advertisement::Revenue::PaidEventsSender>,
                                   Ads::Action, Ads::PermissionResolver permissions) {
            return std::make_unique<FakeAdsMediation>(std::move(permissions));
        });
        config_ = std::make_unique<Tarrow::TarrowConfig>();
        config_->Templates = templates_;
        ads.Initialize(&declination, &remote, nullptr, nullptr, nullptr, &att, config_.get());
        for (int i = 0; i < maxFrames && !ads.Ready(); ++i) frame();
        return ads.Ready() ? dynamic_cast<FakeAdsMediation*>(ads.Mediation()) : nullptr;
    }

    // The interstitials' tap blocker is up.
    static bool Blocked() {
        const Ads* ads = Ads::Instance();
        const auto* ui = ads ? ads->AdsUi() : nullptr;
        const auto* blocker = ui ? ui->BlockerActivatorComponent() : nullptr;
        return blocker && blocker->Owner().ActiveInHierarchy();
    }

    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    Tarrow::EventManager events;

private:
    // The Android build shows no tracking prompt.
    class NoPrompt : public Tarrow::Modules::Att::IAttProvider {
    public:
        Tarrow::Event<bool>& OnAttPopupClosed() override { return closed_; }
        bool DoesHandleAtt() const override { return false; }
        bool IsAttAccepted() const override { return false; }
        std::string Version() const override { return "none"; }
        void Initialize(bool, bool) override {}
        void SetAdsAreDisabled() override {}
        void ShowAttPopup() override {}
        void NotifyRoundComplete() override {}
        void NotifyGameEnd() override {}

    private:
        Tarrow::Event<bool> closed_;
    };

    Tarrow::TarrowConfig::TemplateConfig templates_;
    std::unique_ptr<Tarrow::TarrowConfig> config_;
    bool ownsAssets_ = false;
};
