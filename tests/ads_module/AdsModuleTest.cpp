// The ad module over the Java stand-in on the manual clock: the permission rule, the waits before the
// set-up, the footer's first show, the reinitialisations and their triggers, pause, the built-in bans,
// the audio reset, and the faults it mends (bad remote values, failing and overlapping reinitialisations).

#include <algorithm>
#include <string>
#include <vector>

#include "AdsModuleFixture.h"
#include "FakeAdsMediation.h"
#include "LogSearch.h"
#include "Tarrow/CustomEventsDataProvider.h"
#include "Tarrow/Modules/Advertisement/Bans/StartupFooterLoadBanHandler.h"
#include "Tarrow/Modules/Advertisement/Mediation/AdmobMediation.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/SilentAudio.h"
#include "platform/sdk/Crashlytics.h"

using namespace Tarrow::Modules::Advertisement;
using Tarrow::ModuleStatus;
using Tarrow::QVAdType;
using Tarrow::Helpers::InventoryAdsExtension;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBan;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;
using Permissions = Tarrow::Modules::Advertisement::Mediation::Api::AdsPermissions;

namespace {

// The arguments are footer, mrec, interstitial and rewarded, in that order. Allow(false, true,
// true, true) therefore bars the footer alone. The expectations in this file depend on this order,
// and the compiler cannot catch a swap of four bools.
Permissions Allow(bool footer, bool mrec, bool interstitial, bool rewarded) {
    Permissions permissions;
    permissions.IsFooterAllowed = footer;
    permissions.IsMrecAllowed = mrec;
    permissions.IsInterstitialAllowed = interstitial;
    permissions.IsRewardedAllowed = rewarded;
    return permissions;
}

// Counts handled exceptions whose message contains the given text. The Crashlytics instance is
// shared, so reports from elsewhere may already be in it. Callers take the count before the step
// under test and expect exactly one more afterwards.
size_t HandledReports(std::string_view message) {
    const auto reports = Platform::Sdk::Crashlytics::Instance().NonFatalReports();
    return static_cast<size_t>(std::count_if(reports.begin(), reports.end(), [&](const auto& report) {
        return report.TypeName == "Tarrow.HandledException" && report.Message.find(message) != std::string::npos;
    }));
}

// Tests start the module with StartAds and drive it by frames or seconds of the manual clock. They
// then change the inventory, the VIP service, the remote values or the app state and check which
// permissions the module announces and which units its wrappers point at. The two Ready helpers
// run the set-up to its end and only then begin to record, so the recorded list holds later
// reinitialisations alone. A test that cares about the set-up phase itself calls StartAds and
// subscribes on its own.
class AdsModuleTest : public AdsModuleFixture {
protected:
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns a reference. Subscribing after the module is ready keeps whatever the set-up raises
    // out of the list.
    AdsModule& Ready() {
        AdsModule& module = StartAds();
        EXPECT_TRUE(RunUntilReady());
        module.OnAdsReinitialized.Subscribe([this](Permissions permissions) { reinitialized.push_back(permissions); });
        return module;
    }
    // The module over a hand-scripted mediation, Ready.
    AdsModule& ReadyOverFake() {
        // The factory has to be in place before the set-up makes its mediation, so it is given in
        // the callback of StartAds and not after it returns.
        AdsModule& module = StartAds([this](AdsModule& ads) {
            ads.SetMediationFactory([this](const AdsConfig&, auto, auto, AdsModule::PermissionResolver resolver) {
                auto made = std::make_unique<FakeAdsMediation>(std::move(resolver));
                // The plain pointer is taken before ownership moves to the module. It lets a test
                // script the fake, and it is valid only while the module keeps that mediation.
                fake = made.get();
                return made;
            });
        });
        EXPECT_TRUE(RunUntilReady());
        module.OnAdsReinitialized.Subscribe([this](Permissions permissions) { reinitialized.push_back(permissions); });
        return module;
    }
    // Compares the units by address. A reinitialisation may replace units, and a wrapper still
    // pointing at an old one would fail here even if the two looked alike.
    bool BannerUnitsAreTheMediations() const {
        const AdsModule& module = *AdsModule::Instance();
        return module.FooterWrapper()->BannerUnit() == module.Mediation()->FooterBanner() &&
               module.MrecWrapper()->MrecUnit() == module.Mediation()->MediumRect() &&
               module.InterstitialWrapper()->InterstitialAdUnit() == module.Mediation()->Interstitial() &&
               module.RewardedWrapper()->RewardedUnit() == module.Mediation()->RewardedVideo();
    }

    // Finds a ban by its reason text, for bans whose object the test cannot reach; HasBan needs
    // the object itself. A kind with no entry in the map has no bans.
    static bool HasBanNamed(Tarrow::QVAdType type, const std::string& reason) {
        const auto& map = AdVisibilityBanManager::BanMap();
        const auto it = map.find(type);
        return it != map.end() && std::any_of(it->second.begin(), it->second.end(),
                                              [&](const auto* ban) { return ban->BanReason() == reason; });
    }

    // One entry for each announced reinitialisation, in order, so the size is their number and an
    // entry holds the permissions in force at that run.
    std::vector<Permissions> reinitialized;
    // Not owned. It stays null until the module calls the factory, which is why the test asserts
    // it first.
    FakeAdsMediation* fake = nullptr;
};

// VIP × no-ads; without an inventory the remote switches are not asked; counted, timed and expired items.
TEST_F(AdsModuleTest, PermissionsFollowVipItemsAndTheRemoteSwitches) {
    using Tarrow::Modules::Inventory::MockInventory;
    using Tarrow::Modules::VipStatus::VipStatusFake;
    // Vip and WithInventory say whether the service is passed at all; without them the function
    // gets null. VipReady and VipNoAds set up the VIP service, and Rewarded is the switch in the
    // local configuration, not a remote one.
    struct Case {
        const char* Name;
        bool Vip, VipReady, VipNoAds, WithInventory;
        std::vector<std::string> Counted, Timed, Expired;
        bool ShowBanners, ShowMrec, Rewarded;
        Permissions Expected;
    };
    // A no-ads VIP plan bars all kinds but rewarded, and rewarded then follows its own switch. A
    // VIP service that is not ready is ignored even if its plan has no ads. Banner and mrec
    // switches set to false bar these kinds only when an inventory is given. The item_no_ads entry
    // also leaves rewarded allowed, and the other items bar just their own kind.
    const std::vector<Case> cases{
        {"no services", false, false, false, false, {}, {}, {}, true, true, true, Allow(true, true, true, true)},
        {"vip no-ads", true, true, true, true, {}, {}, {}, true, true, true, Allow(false, false, false, true)},
        {"vip no-ads, rewarded off", true, true, true, false, {}, {}, {}, true, true, false,
         Allow(false, false, false, false)},
        {"vip not ready", true, false, true, true, {}, {}, {}, true, true, true, Allow(true, true, true, true)},
        {"vip without no-ads", true, true, false, true, {}, {}, {}, true, true, true, Allow(true, true, true, true)},
        {"no inventory, switches off", false, false, false, false, {}, {}, {}, false, false, true,
         Allow(true, true, true, true)},
        {"inventory, switches off", false, false, false, true, {}, {}, {}, false, false, true,
         Allow(false, false, true, true)},
        {"item_no_ads counted", false, false, false, true, {"item_no_ads"}, {}, {}, true, true, true,
         Allow(false, false, false, true)},
        {"item_no_ads timed", false, false, false, true, {}, {"item_no_ads"}, {}, true, true, true,
         Allow(false, false, false, true)},
        {"item_no_ads expired", false, false, false, true, {}, {}, {"item_no_ads"}, true, true, true,
         Allow(true, true, true, true)},
        {"item_no_footers", false, false, false, true, {"item_no_footers"}, {}, {}, true, true, true,
         Allow(false, true, true, true)},
        {"item_no_mrecs timed", false, false, false, true, {}, {"item_no_mrecs"}, {}, true, true, true,
         Allow(true, false, true, true)},
        {"item_no_interstitials", false, false, false, true, {"item_no_interstitials"}, {}, {}, true, true, true,
         Allow(true, true, false, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The services are made anew for each case, so no item or status carries over to the next.
        VipStatusFake vipService;
        vipService.SetStatus(c.VipReady ? ModuleStatus::Ready : ModuleStatus::Initializing);
        vipService.NoAds = c.VipNoAds;
        MockInventory items;
        for (const auto& id : c.Counted) items.AddItem(id, 1);
        for (const auto& id : c.Timed) items.AddTemporaryItem(id, 3600, false);
        // A duration of -10 seconds makes the item expired from the start. It is present in the
        // inventory but must not count, unlike the 3600-second one.
        for (const auto& id : c.Expired) items.AddTemporaryItem(id, -10, false);
        AdsConfig config;
        config.IsRewardedVideoEnabled = c.Rewarded;
        config.Remote.ShowBanners = c.ShowBanners;
        config.Remote.ShowMrec = c.ShowMrec;
        // The function is static and takes its inputs as arguments, so the whole table runs
        // without starting a module.
        EXPECT_EQ(AdsModule::GetAdsPermissions(c.WithInventory ? &items : nullptr, c.Vip ? &vipService : nullptr,
                                               config),
                  c.Expected);
    }
}

TEST_F(AdsModuleTest, SetUpWaitsForTheVipServiceAndNothingExistsBefore) {
    // Set before StartAds, so the module meets a VIP service that exists but is not ready.
    useVip = true;
    vip.SetStatus(ModuleStatus::Initializing);
    AdsModule& module = StartAds();
    // Twenty frames are given to show that the set-up really waits. The getters below must answer
    // with harmless defaults in that time, since the game may ask before a mediation exists.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(module.Status(), ModuleStatus::Initializing);
    EXPECT_EQ(module.MediationName(), "No Mediation");
    EXPECT_EQ(module.AdmobSDKVersion(), std::nullopt);
    EXPECT_EQ(module.FooterHeightInPixels(), 0);
    EXPECT_FALSE(module.IsFooterVisible());
    EXPECT_EQ(AdsModule::Footer(), nullptr);
    EXPECT_EQ(AdsModule::Interstitial(), nullptr);
    EXPECT_EQ(JavaCalls(Ads::kMediationClass, "Initialize"), 0u);

    // The status changes before the event is raised, so a handler that reads the status finds it
    // ready.
    vip.SetStatus(ModuleStatus::Ready);
    vip.OnVipStatusReady().Raise();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_NE(AdsModule::Footer(), nullptr);
    EXPECT_NE(AdsModule::Rewarded(), nullptr);
    // Exactly one call: the wait must lead to a single start of the Java side.
    EXPECT_EQ(JavaCalls(Ads::kMediationClass, "Initialize"), 1u);
    EXPECT_NE(module.MediationName(), "No Mediation");
    EXPECT_TRUE(module.AdmobSDKVersion().has_value());
    EXPECT_TRUE(BannerUnitsAreTheMediations());
}

TEST_F(AdsModuleTest, SetUpWaitsForTheTrackingDecisionOnce) {
    TestAttProvider::IsProviderEnabled = true;
    // Keeps the tracking question open, so the module has to wait until the test answers it below.
    attAnswersAtOnce = false;
    AdsModule& module = StartAds();
    // The question is put during the start itself, before a single frame has run.
    ASSERT_EQ(attProvider->Shown, 1);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(module.Status(), ModuleStatus::Initializing);
    EXPECT_EQ(module.Mediation(), nullptr);

    attProvider->Answer(true);
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(JavaCalls(Ads::kMediationClass, "Initialize"), 1u);
    // A handler left behind would run again at the next status change and could start a second
    // set-up.
    EXPECT_EQ(AttManager::Instance()->OnAttStatusChanged.ListenerCount(), 0u) << "the handler left";
}

TEST_F(AdsModuleTest, TheFooterShowsOnceItsFirstAdHasLoadedAndItsHeightIsKept) {
    AdsModule& module = Ready();
    // Two things decide whether the footer is seen: the wish to show it and the absence of bans.
    // Here the wish is there and the start-up ban alone holds it back, so the height still reads
    // 0.
    EXPECT_TRUE(module.FooterWrapper()->UnitWantsToBeShown()) << "shown on Ready, as the declination asks";
    EXPECT_TRUE(HasBanNamed(QVAdType::Banner, Common::StartupFooterLoadBanHandler::BanReason));
    EXPECT_FALSE(FooterOnScreen()) << "held back until its first ad has loaded";
    EXPECT_EQ(module.FooterHeightInPixels(), 0);

    ASSERT_TRUE(RunUntilFooterShows());
    EXPECT_FALSE(HasBanNamed(QVAdType::Banner, Common::StartupFooterLoadBanHandler::BanReason));
    EXPECT_TRUE(module.IsFooterVisible());
    EXPECT_EQ(module.FooterHeightInPixels(), 100) << "50 dp at density 2";

    // A new footer unit of another size leaves the first height in place.
    auto taller = Ads::LoadOutcome::Fill(0.2);
    // The taller footer is 90 dp, which is 180 pixels at density 2, against 50 dp and 100 pixels
    // for the first one.
    taller.HeightDp = 90;
    // Queued before the item is removed, because the new unit made by that removal is the one that
    // takes this outcome.
    ads().QueueLoad(FooterUnit, taller);
    // Adding the item is the first reinitialisation and bars the footer; removing it is the second
    // and brings a new unit.
    AddItem(InventoryAdsExtension::ItemNoFooters);
    Run(1);
    RemoveItem(InventoryAdsExtension::ItemNoFooters);
    Run(1);
    ASSERT_EQ(reinitialized.size(), 2u);
    ASSERT_TRUE(module.FooterWrapper()->IsAvailable());
    EXPECT_EQ(module.FooterWrapper()->SizeInPixels().Height, 180);
    // The wrapper reports the new size of 180 while the module keeps 100, so a layout built on the
    // first height does not jump during the run.
    EXPECT_EQ(module.FooterHeightInPixels(), 100);
}

TEST_F(AdsModuleTest, WithoutTheDeclinationsSwitchTheFooterWaitsForTheGame) {
    // Must be set before the start, as the choice is made when the module becomes ready.
    declination->Android.ShowFooterOnAdModuleReady = false;
    AdsModule& module = Ready();
    // Gives the footer ample time to appear on its own, so its absence means that nobody asked for
    // it.
    Run(2);
    EXPECT_FALSE(module.FooterWrapper()->UnitWantsToBeShown());
    EXPECT_FALSE(FooterOnScreen());
    EXPECT_TRUE(module.FooterWrapper()->Show());
    EXPECT_TRUE(FooterOnScreen());
}

TEST_F(AdsModuleTest, NoAdsItemsAndNoAdsVipReinitialiseOtherChangesDoNot) {
    useVip = true;
    AdsModule& module = Ready();
    ASSERT_TRUE(RunUntilFooterShows());
    (void)log.Take();

    // Both triggers fire here, but the item has nothing to do with ads and the plan's NoAds is
    // still false, so the permissions would not change.
    AddItem("coins");
    vip.OnVipGranted().Raise("vip_monthly");
    Run(1);
    EXPECT_TRUE(reinitialized.empty()) << "an unrelated item and a plan without no-ads";

    AddItem(InventoryAdsExtension::ItemNoFooters);
    Run(1);
    ASSERT_EQ(reinitialized.size(), 1u);
    EXPECT_EQ(reinitialized[0], Allow(false, true, true, true));
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Info, AdsModule::ReinitializedText));
    EXPECT_FALSE(FooterOnScreen());
    EXPECT_TRUE(BannerUnitsAreTheMediations());

    // The flag is set before the event is raised, because the handler judges the plan at that
    // moment.
    vip.NoAds = true;
    vip.OnVipGranted().Raise("vip_monthly");
    Run(1);
    ASSERT_EQ(reinitialized.size(), 2u);
    EXPECT_EQ(reinitialized[1], Allow(false, false, false, true));

    // Timed entries raise their own events.
    vip.NoAds = false;
    // Putting the item in and raising the event are separate steps with this mock. The item goes
    // in first, so the permissions computed in response already see it.
    inventory.AddTemporaryItem(InventoryAdsExtension::ItemNoAds, 3600, false);
    inventory.TempItemAdded().Raise(InventoryAdsExtension::ItemNoAds, 3600);
    Run(1);
    // Likewise the entry is gone before its removal is announced. What remains is the counted
    // item_no_footers, since the VIP plan no longer has no-ads, and so only the footer stays
    // barred.
    inventory.TemporaryItems.clear();
    inventory.TempItemRemoved().Raise(InventoryAdsExtension::ItemNoAds);
    Run(1);
    ASSERT_EQ(reinitialized.size(), 4u);
    EXPECT_EQ(reinitialized[2], Allow(false, false, false, true));
    EXPECT_EQ(reinitialized[3], Allow(false, true, true, true)) << "the counted no-footers item stays";

    // An orientation change always counts as a trigger here: it runs a reinitialisation although
    // no permission has changed.
    module.ChangeOrientation();
    Run(1);
    EXPECT_EQ(reinitialized.size(), 5u);
}

TEST_F(AdsModuleTest, PauseHidesTheFooterWhichReturnsAtTheEndOfTheResumeFrame) {
    Ready();
    ASSERT_TRUE(RunUntilFooterShows());
    // The event is only posted here; it is handled in the following frame.
    world->PostAppEvent(Engine::AppEvent::Minimized);
    Frame();
    EXPECT_TRUE(AdVisibilityBanManager::HasBan(QVAdType::Banner, AdVisibilityBanManager::AppLostFocusBan()));
    EXPECT_FALSE(FooterOnScreen());

    world->PostAppEvent(Engine::AppEvent::Restored);
    // One frame is enough both to lift the pause ban and to show the footer again.
    Frame();
    EXPECT_FALSE(AdVisibilityBanManager::HasBan(QVAdType::Banner, AdVisibilityBanManager::AppLostFocusBan()));
    EXPECT_TRUE(FooterOnScreen());
}

TEST_F(AdsModuleTest, BuiltInBansFollowTheWrappersAndTheTermsConsent) {
    AdsModule& module = Ready();
    const auto& fullscreen = AdVisibilityBanManager::FullscreenAdVisibilityBan();
    const auto& mrecShown = AdVisibilityBanManager::MRecAdVisibilityBan();
    // The second event is raised while the ban of the first is still in force. A single hidden
    // event of the rewarded ad clears it below, so a ban is either present or not and is not
    // counted: two shows need just one hide.
    for (Tarrow::Event<>* shown : {&module.InterstitialWrapper()->OnAdShown(), &module.RewardedWrapper()->OnAdShown()}) {
        shown->Raise();
        EXPECT_TRUE(AdVisibilityBanManager::HasBan(QVAdType::Banner, fullscreen));
        EXPECT_TRUE(AdVisibilityBanManager::HasBan(QVAdType::MediumRect, fullscreen));
    }
    module.RewardedWrapper()->OnAdHidden().Raise();
    EXPECT_FALSE(AdVisibilityBanManager::HasBan(QVAdType::Banner, fullscreen));
    EXPECT_FALSE(AdVisibilityBanManager::HasBan(QVAdType::MediumRect, fullscreen));

    // A shown mrec bars the footer but not its own kind, or it would hide itself at once.
    module.MrecWrapper()->OnAdShown().Raise();
    EXPECT_TRUE(AdVisibilityBanManager::HasBan(QVAdType::Banner, mrecShown));
    EXPECT_FALSE(AdVisibilityBanManager::HasBan(QVAdType::MediumRect, mrecShown));
    module.MrecWrapper()->OnAdHidden().Raise();
    EXPECT_FALSE(AdVisibilityBanManager::HasBan(QVAdType::Banner, mrecShown));

    // Wired once: a reinitialisation adds no second pair of listeners.
    AddItem(InventoryAdsExtension::ItemNoMrecs);
    Run(1);
    ASSERT_EQ(reinitialized.size(), 1u);
    // The wrapper outlives the reinitialisation, so wiring it again would leave two listeners on
    // the same event.
    EXPECT_EQ(module.MrecWrapper()->OnAdShown().ListenerCount(), 1u);

    const auto& terms = AdVisibilityBanManager::TermsAdVisibilityBan();
    // The test adds this ban by hand to see that accepting the terms lifts it.
    AdVisibilityBanManager::AddBan(QVAdType::Banner, terms);
    Tarrow::Modules::Consent::ConsentManager::OnTermsAccepted().Raise();
    EXPECT_FALSE(AdVisibilityBanManager::HasBan(QVAdType::Banner, terms));
}

TEST_F(AdsModuleTest, TheRevenueAggregatorIsAChildAndTheDataProviderReadsTheStatistics) {
    // Not run until ready: the aggregator and the sender have to be there as soon as the module
    // has started.
    AdsModule& module = StartAds();
    auto* aggregator = module.Owner().GetComponentInChildren<Revenue::PaidEventsAggregator>();
    ASSERT_NE(aggregator, nullptr);
    EXPECT_EQ(aggregator->Owner().Name(), "PaidEventsAggregator");
    EXPECT_EQ(aggregator->Owner().Parent(), &module.Owner());
    ASSERT_NE(module.PaidEventsSender(), nullptr);
    EXPECT_EQ(module.PaidEventsSender()->Aggregator(), aggregator);

    module.Stats().SetCumulativeLtv(4321);
    // Made without arguments, so it finds the running module's statistics by itself; the value set
    // above must come through unchanged.
    Tarrow::CustomEventsDataProvider provider;
    EXPECT_EQ(provider.CumulativeLtv(), 4321);
    EXPECT_EQ(provider.AllAdsRatio(), module.Stats().GetSuccessShowRatioOfAllAds());
}

TEST_F(AdsModuleTest, AudioIsResetWithItsSettingsOnlyWhenTheDeclinationAsks) {
    auto audio = std::make_shared<Engine::AudioSystem>(std::make_unique<Engine::SilentAudio>());
    // Volume 0.4 and the paused state are set so that a reset which falls back to other settings
    // would be noticed below.
    audio->SetVolume(0.4f);
    audio->SetPaused(true);
    Tarrow::ServiceLocator<Engine::AudioSystem>::SetInstance(audio);
    int resets = 0;
    Tarrow::Delegate<void()> counter([&resets] { ++resets; });
    Tarrow::EventManager::Instance().OnAudioSettingsReset.Subscribe(counter);
    AdsModule& module = StartAds();

    // The switch is still off, so this call must raise nothing. It is turned on during the run and
    // works at the very next call, so it is read each time and not stored at the start.
    module.ResetAudioSettings();
    EXPECT_EQ(resets, 0);
    declination->Android.ResetAudioSettingsAfterFullScreenAds = true;
    module.ResetAudioSettings();
    EXPECT_EQ(resets, 1);
    EXPECT_FLOAT_EQ(audio->Volume(), 0.4f);
    EXPECT_TRUE(audio->Paused());

    // The hub is shared and the delegate refers to a local counter, so it must leave before the
    // test ends. Clearing the locator keeps this audio system from reaching the next test.
    Tarrow::EventManager::Instance().OnAudioSettingsReset.Unsubscribe(counter);
    Tarrow::ServiceLocator<Engine::AudioSystem>::SetInstance(nullptr);
}

// Mended: bad values of the remote configuration never stop the start, and a bad one later keeps what works.
TEST_F(AdsModuleTest, MalformedRemoteValuesAreLoggedAndTheStartFinishes) {
    // Both values are JSON that breaks off in the middle, so neither can be parsed.
    remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {"AdsConfig", "{\"ShowMrec\": fals"}, {"ad_revenue_params", "[1, 2"}});
    AdsModule& module = StartAds();
    ASSERT_TRUE(RunUntilReady());
    // With nothing readable the defaults hold: the mrec is shown and 10 seconds lie between
    // interstitials. The unit ids come from the declination and are not touched by the failed
    // parse.
    EXPECT_TRUE(module.Config().Remote.ShowMrec);
    EXPECT_FLOAT_EQ(module.Config().Remote.MinSecondsBetweenInterstitials, 10);
    EXPECT_EQ(module.Config().BannerUnitId, FooterUnit) << "the declination's ids still apply";
    // One error for either key, so a log reader can tell which remote value is broken.
    const auto errors = log.Errors();
    const auto mentions = [&](std::string_view key) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const auto& error) { return error.find(key) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("AdsConfig"));
    EXPECT_TRUE(mentions("ad_revenue_params"));
}

TEST_F(AdsModuleTest, AMalformedAdsConfigLaterInTheRunKeepsTheConfigurationInUse) {
    // Holds the first fetch back, so the configuration arrives after the module has started and
    // not with it.
    remote.SetInitialFetchDone(false);
    AdsModule& module = StartAds();
    remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {"AdsConfig", R"({"ShowMrec":false,"MinSecondsBetweenInterstitials":30})"}});
    ASSERT_TRUE(RunUntilReady());
    // The value differs from the default of true. That is what lets the next step tell a kept
    // configuration from one that fell back to defaults.
    EXPECT_FALSE(module.Config().Remote.ShowMrec);

    // No frame runs between this and the checks, so the new value is handled at once. The broken
    // text must leave false and 30 in place.
    remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{{"AdsConfig", "{\"Show"}});
    EXPECT_FALSE(module.Config().Remote.ShowMrec);
    EXPECT_FLOAT_EQ(module.Config().Remote.MinSecondsBetweenInterstitials, 30);
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Error, "the configuration in use stays"));

    // An empty object is valid, so it replaces the configuration in full. Fields it does not name
    // go back to their defaults and do not keep their last value: ShowMrec turns from false to
    // true.
    remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{{"AdsConfig", "{}"}});
    EXPECT_TRUE(module.Config().Remote.ShowMrec) << "a readable value applies again";
}

// Mended: the failure is logged and reported, and the wrappers follow the current units and the bans.
TEST_F(AdsModuleTest, AFailedReinitialisationIsReportedAndTheWrappersFollowTheUnitsAgain) {
    AdsModule& module = ReadyOverFake();
    ASSERT_NE(fake, nullptr);
    // Makes the next recreation of the units fail, as a broken mediation would.
    fake->failRecreate = true;
    const size_t before = HandledReports("Ads reinitialization failed");
    AddItem(InventoryAdsExtension::ItemNoFooters);
    Run(0.5);

    // One attempt and no retry. OnAdsReinitialized stays silent, so its listeners hear of
    // successful runs alone.
    EXPECT_EQ(fake->recreations, 1);
    EXPECT_TRUE(reinitialized.empty());
    EXPECT_EQ(HandledReports("Ads reinitialization failed"), before + 1);
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Error, "recreation broke"));
    // Some units may have been replaced before the failure. A wrapper left on an old one would act
    // on an object that is no longer the mediation's.
    EXPECT_EQ(module.FooterWrapper()->BannerUnit(), fake->footer.get()) << "pointed at the new unit";

    // Still following the bans: a lifted ban shows the footer the game wants.
    module.FooterWrapper()->Show();
    // A local ban, removed again before the test ends. The footer is wanted throughout, so its
    // visibility follows the ban alone: hidden while it is there, back once it is lifted.
    AdVisibilityBan game("Game screen");
    module.AddVisibilityBanOnAds(game);
    EXPECT_FALSE(fake->footer->visible);
    module.RemoveVisibilityBanOnAds(game);
    EXPECT_TRUE(fake->footer->visible);

    // A failure must not leave the module marked as busy, or this trigger would wait for ever and
    // no event would come.
    fake->failRecreate = false;
    AddItem(InventoryAdsExtension::ItemNoMrecs);
    Run(0.5);
    EXPECT_EQ(reinitialized.size(), 1u) << "a later one runs as usual";
}

// Mended: triggers close together run one reinitialisation at a time, and one more for those that came
// meanwhile, also during the first set-up.
TEST_F(AdsModuleTest, OverlappingTriggersRunOneReinitialisationAtATimeAndOneMore) {
    AdsModule& module = StartAds();
    // Subscribed before the module is ready, unlike in the Ready helpers, because the first
    // reinitialisation is triggered during the set-up and must be counted.
    module.OnAdsReinitialized.Subscribe([this](Permissions permissions) { reinitialized.push_back(permissions); });
    // Pins the moment under test: the mediation is initialised but the module is not yet ready. If
    // either check fails, the trigger below would test something else.
    ASSERT_TRUE(module.Mediation() && module.Mediation()->IsInitialized());
    ASSERT_NE(module.Status(), ModuleStatus::Ready) << "the units are still being made";
    AddItem(InventoryAdsExtension::ItemNoFooters);
    // The request is noted at once, even though it has to wait for the set-up to finish its own
    // units.
    EXPECT_TRUE(module.IsReinitializing());
    ASSERT_TRUE(RunUntilReady());
    Run(1);
    ASSERT_EQ(reinitialized.size(), 1u);
    EXPECT_EQ(reinitialized[0], Allow(false, true, true, true));
    EXPECT_TRUE(BannerUnitsAreTheMediations());

    // The first item starts a run and the next two arrive while it is going on. They are merged
    // into one follow-up, so three triggers give two runs and the list grows from 1 to 3.
    AddItem(InventoryAdsExtension::ItemNoMrecs);
    AddItem(InventoryAdsExtension::ItemNoInterstitials);
    AddItem(InventoryAdsExtension::ItemNoAds);
    Run(1);
    ASSERT_EQ(reinitialized.size(), 3u) << "the running one and one more for the two that came meanwhile";
    // The running one bars footer and mrec but still allows interstitials, so it took its
    // permissions before the later items came. The follow-up reads them afresh and sees all the
    // items, which leaves rewarded alone.
    EXPECT_EQ(reinitialized[1], Allow(false, false, true, true));
    EXPECT_EQ(reinitialized[2], Allow(false, false, false, true));
    EXPECT_FALSE(module.IsReinitializing());
    EXPECT_TRUE(BannerUnitsAreTheMediations());
    // Counts the live Java objects and not the wrappers, so a unit that was dropped without being
    // destroyed would show up here.
    EXPECT_EQ(ads().LiveObjects(Ads::kFooterClass), 0) << "no forbidden unit left";
    EXPECT_EQ(ads().LiveObjects(Ads::kInterstitialClass), 0);
}

// Mended: a set-up that fails reports it and leaves the module in Error.
TEST_F(AdsModuleTest, AFailingSetUpIsReportedAndEndsInError) {
    const size_t before = HandledReports("Ads set-up failed");
    AdsModule& module = StartAds([](AdsModule& ads) {
        // A factory that returns null stands for a mediation that cannot be made.
        ads.SetMediationFactory([](const AdsConfig&, auto, auto, auto) { return nullptr; });
    });
    // One frame is enough for the failure to surface; the module must not stay in Initializing,
    // where those waiting for it would never learn of the error.
    Frame();
    EXPECT_EQ(module.Status(), ModuleStatus::Error);
    EXPECT_EQ(HandledReports("Ads set-up failed"), before + 1);
}

}  // namespace
