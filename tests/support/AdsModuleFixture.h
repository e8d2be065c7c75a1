#pragma once
// The real ad module over the Java ad stand-in, on the manual clock: AdUnitsFixture's world and SDK
// stand-ins, an app declination with ad unit ids, the remote configuration fake (first fetch done unless
// the test says otherwise), the real tracking-prompt module over TestAttProvider (switched off, so its
// decision is Disabled and Ready at once, unless the test switches it on), an inventory and, when the
// test asks for one, a VIP service. The overlay templates are registered in a store of their own.
//
//     StartAds();                 // Initialize with the fixture's services
//     ASSERT_TRUE(RunUntilReady());

#include <memory>
#include <string>

#include "AdUnitsFixture.h"
#include "MockInventory.h"
#include "TestAttProvider.h"
#include "VipStatusFake.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsOverlayTemplates.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "engine/Assets/AssetStore.h"

class AdsModuleFixture : public AdUnitsFixture {
protected:
    using AdsModule = Tarrow::Modules::Advertisement::Ads;
    using AttManager = Tarrow::Modules::Att::AttManager;
    using TestAttProvider = Tarrow::Modules::Att::TestAttProvider;

    static constexpr const char* FooterUnit = "footer-unit";
    static constexpr const char* MrecUnit = "mrec-unit";
    static constexpr const char* InterstitialUnit = "interstitial-unit";
    static constexpr const char* RewardedUnit = "rewarded-unit";

    AdsModuleFixture() {
        Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager::Reset();
        TestAttProvider::ResetSwitches();
        TestAttProvider::IsProviderEnabled = false;
        ads().SetInitialization(Ads::Initialization::DuringCall);

        declination = &world->CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
        auto& android = declination->Android;
        android.AndroidBannerAdUnit = FooterUnit;
        android.AndroidMediumRectAdUnit = MrecUnit;
        android.AndroidInterstitialAdUnit = InterstitialUnit;
        android.AndroidRewardedVideoAdUnit = RewardedUnit;
        android.IsRewardedVideoEnabled = true;
        android.ShowFooterOnAdModuleReady = true;

        remote.SetInitialFetchDone(true);
        libraryConfig = Tarrow::TarrowConfig::Load(root_.Path());
        libraryConfig->Templates.FastRewardedLoadingScreen = AdsOverlayTemplates::LoadingScreenPath;
        libraryConfig->Templates.FullscreenAdInteractionBlocker = AdsOverlayTemplates::InteractionBlockerPath;
        assets = std::make_shared<Engine::AssetStore>(root_.Path());
        AdsOverlayTemplates::Register(*assets);
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(assets);
    }
    ~AdsModuleFixture() override {
        // The modules hold the fixture's services: they go first.
        android.CallbackThread().WaitIdle();
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
        Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager::Reset();
        TestAttProvider::ResetSwitches();
    }

    // The tracking-prompt module as the start-up makes it; its provider stays reachable as `attProvider`.
    AttManager& StartAtt() {
        AttManager& att = *AttManager::CreateInstance();
        auto provider = std::make_unique<TestAttProvider>();
        attProvider = provider.get();
        provider->AnswerAtOnce = attAnswersAtOnce;
        att.Initialize(&remote, Tarrow::EventManager::Instance(), declination->Android, Vip(), Inventory(),
                       std::move(provider));
        return att;
    }

    // The ad module initialised with the fixture's services (the tracking module started first when there
    // is none yet); `beforeInitialize` may set the mediation factory.
    AdsModule& StartAds(const std::function<void(AdsModule&)>& beforeInitialize = {}) {
        AttManager* att = AttManager::Instance();
        if (!att) att = &StartAtt();
        AdsModule& module = *AdsModule::CreateInstance();
        if (beforeInitialize) beforeInitialize(module);
        module.Initialize(declination, &remote, Vip(), Inventory(), nullptr, att, libraryConfig.get());
        return module;
    }

    // Frames until the module is Ready; false when it is not after `maxFrames`.
    bool RunUntilReady(int maxFrames = 100) {
        for (int i = 0; i < maxFrames; ++i) {
            const AdsModule* module = AdsModule::Instance();
            if (module && module->Status() == Tarrow::ModuleStatus::Ready) return true;
            Frame();
        }
        const AdsModule* module = AdsModule::Instance();
        return module && module->Status() == Tarrow::ModuleStatus::Ready;
    }

    // Frames until the footer shows on screen (its first ad loads a second after the unit is made).
    bool RunUntilFooterShows(int maxFrames = 100) {
        for (int i = 0; i < maxFrames && !FooterOnScreen(); ++i) Frame();
        return FooterOnScreen();
    }
    bool FooterOnScreen() {
        for (const auto& banner : android.AdMediation().VisibleBanners())
            if (banner.AdUnitId == FooterUnit) return true;
        return false;
    }

    // Adds (or takes away) a counted item and raises the inventory's event, as the inventory does.
    void AddItem(const std::string& itemId) {
        inventory.AddItem(itemId, 1);
        inventory.ItemAdded().Raise(itemId, 1);
    }
    void RemoveItem(const std::string& itemId) {
        inventory.RemoveItem(itemId, 1);
        inventory.ItemRemoved().Raise(itemId, 1);
    }

    Tarrow::Modules::VipStatus::IVipStatus* Vip() { return useVip ? &vip : nullptr; }
    Tarrow::Modules::Inventory::IInventory* Inventory() { return useInventory ? &inventory : nullptr; }

    using AdsOverlayTemplates = Tarrow::Modules::Advertisement::Ui::AdsOverlayTemplates;

    Tarrow::AppDeclinationManager* declination = nullptr;
    Tarrow::Modules::VipStatus::VipStatusFake vip;
    Tarrow::Modules::Inventory::MockInventory inventory;
    bool useVip = false;
    bool useInventory = true;
    bool attAnswersAtOnce = true;
    TestAttProvider* attProvider = nullptr;
    std::unique_ptr<Tarrow::TarrowConfig> libraryConfig;
    std::shared_ptr<Engine::AssetStore> assets;
};
