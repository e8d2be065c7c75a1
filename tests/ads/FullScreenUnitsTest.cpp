// The interstitial, rewarded and on-demand rewarded units over the Java stand-in, on the manual clock.

#include <stdexcept>

#include "AdUnitsFixture.h"
#include "LogSearch.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobRewarded.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"

using namespace Tarrow::Modules::Advertisement::Mediation::Implementation;
using Tarrow::Modules::Advertisement::Wrappers::FastRewardedFailureCause;
using Units::LoadingState;

namespace {

using Outcome = Platform::Android::DesktopAdMediation::LoadOutcome;
using ShowScript = Platform::Android::DesktopAdMediation::ShowScript;

class FullScreenUnitsTest : public AdUnitsFixture {
protected:
    std::unique_ptr<Units::AdmobInterstitial> MakeInterstitial(Units::AdmobInterstitial::Action onClose) {
        return std::make_unique<Units::AdmobInterstitial>(
            [] { return std::make_unique<Clients::QVAdmobInterstitial>("inter"); }, sender, nullptr,
            std::move(onClose));
    }
    // Without the fast unit, `fast` stays an empty creator, and that is how the unit knows it has
    // no on-demand ad to fall back on. The close action captures the fixture, so a unit made here
    // must not outlive the test.
    std::unique_ptr<Units::AdmobRewarded> MakeRewarded(bool withFastUnit) {
        Units::AdmobRewarded::ClientCreator fast;
        if (withFastUnit) fast = [] { return Clients::QVAdmobRewarded::CreateFast("fast"); };
        return std::make_unique<Units::AdmobRewarded>([] { return Clients::QVAdmobRewarded::CreateNormal("rewarded"); },
                                                      fast, sender, nullptr, [this] { seen.push_back("module close"); });
    }

    // Callbacks that write what they hear into `seen`.
    Units::RewardedAdCallbacks Recording() {
        Units::RewardedAdCallbacks callbacks;
        callbacks.OnAdShown = [this](bool fast) { seen.push_back(std::string("shown ") + (fast ? "fast" : "regular")); };
        callbacks.OnRewardUser = [this] { seen.push_back("reward"); };
        callbacks.OnAdCanceled = [this] { seen.push_back("cancel"); };
        callbacks.OnAdClosed = [this](bool fast) { seen.push_back(std::string("closed ") + (fast ? "fast" : "regular")); };
        callbacks.OnFastAdFailed = [this](FastRewardedFailureCause cause, std::string error) {
            // The array is indexed by the number of the cause, so its order has to follow the
            // enum, and a cause added there needs an entry here.
            const char* names[] = {"None", "NoInternet", "Timeout", "Other"};
            seen.push_back(std::string("failed ") + names[static_cast<int>(cause)] + " '" + error + "'");
        };
        callbacks.OnFastAdRequested = [this] { seen.push_back("requested"); };
        return callbacks;
    }

    // Shared by the module's close action and the caller's callbacks. Tests that show more than
    // once clear it between shows, or the earlier steps would be compared again.
    std::vector<std::string> seen;
};

}  // namespace

// The order at a close matters to whoever listens. The module's action still sees state 3, the
// caller's action still counts one object, and the hub's event comes after the next load has
// begun, when the state reads 1 and the close is already in the analytics.
TEST_F(FullScreenUnitsTest, AClosedInterstitialRunsTheModulesActionTheCallersActionALoadTheAnalyticsAndTheHubEvent) {
    ads().QueueLoad("inter", Outcome::Fill(1));
    // Declared before it is assigned because the close action captures the pointer by reference
    // and reads it at the close, when it is set.
    std::unique_ptr<Units::AdmobInterstitial> interstitial;
    interstitial = MakeInterstitial([&] {
        seen.push_back("module, state " + std::to_string(static_cast<int>(interstitial->LoadingState())));
    });
    Tarrow::Event<>::Listener onHubClose([&] {
        const auto analytics = AdAnalytics();
        seen.push_back("hub, state " + std::to_string(static_cast<int>(interstitial->LoadingState())) +
                       ", analytics " + (analytics.empty() ? "" : analytics.back()));
    });
    Hub().OnCloseFullScreenBanner.Subscribe(onHubClose);
    Run(1.5);
    ASSERT_TRUE(interstitial->IsLoaded());
    // Reading the analytics also empties them, so this call drops what the load reported and
    // leaves the list to the show.
    AdAnalytics();
    // Taken before the show and compared as a difference, so the check does not depend on where
    // the hub's counter starts.
    const int impressions = Hub().ImpressionInterstitial;
    ASSERT_TRUE(interstitial->Show([&] {
        seen.push_back("caller, objects made " + std::to_string(ads().ObjectsMade(Ads::kInterstitialClass)));
    }));
    Run(6);
    // The listener captures locals of this test, so it leaves the hub before they go out of scope.
    Hub().OnCloseFullScreenBanner.Unsubscribe(onHubClose);
    EXPECT_EQ(seen, (std::vector<std::string>{"module, state 3", "caller, objects made 1",
                                              "hub, state 1, analytics interstitial close"}));
    EXPECT_EQ(ads().ObjectsMade(Ads::kInterstitialClass), 2) << "the close loaded the next ad";
    // The closed ad's Java object is destroyed and its successor stays: two made, one destroyed.
    EXPECT_EQ(ads().DestroyedObjects(Ads::kInterstitialClass), 1);
    EXPECT_EQ(Hub().ImpressionInterstitial, impressions + 1);
}

// Each action at the close is guarded on its own. An exception from the module's action must not
// keep the caller's action, the hub's count or the next load from happening.
TEST_F(FullScreenUnitsTest, FailingCloseActionsAreLoggedAndTheNextLoadStillHappens) {
    ads().QueueLoad("inter", Outcome::Fill(1));
    auto interstitial = MakeInterstitial([] { throw std::runtime_error("audio reset failed"); });
    const int closes = Hub().CloseFullScreenBanner;
    Run(1.5);
    ASSERT_TRUE(interstitial->Show([] { throw std::runtime_error("caller failed"); }));
    Run(6);
    EXPECT_EQ(interstitial->LoadingState(), LoadingState::Loaded) << "the next ad loaded";
    EXPECT_EQ(ads().ObjectsMade(Ads::kInterstitialClass), 2);
    EXPECT_EQ(Hub().CloseFullScreenBanner, closes + 1);
    // One error for the module's action and one for the caller's.
    const auto errors = log.Errors();
    EXPECT_EQ(errors.size(), 2u);

    // The same for the rewarded unit's close action and the caller's callbacks.
    ads().QueueLoad("rewarded", Outcome::Fill(1));
    std::vector<std::string> steps;
    auto rewarded = std::make_unique<Units::AdmobRewarded>(
        [] { return Clients::QVAdmobRewarded::CreateNormal("rewarded"); }, nullptr, sender, nullptr,
        [] { throw std::runtime_error("audio reset failed"); });
    Run(1.5);
    // Just two callbacks are set. The others stay empty, so this show also requires the unit to
    // skip callbacks that nobody filled in.
    Units::RewardedAdCallbacks callbacks;
    callbacks.OnAdClosed = [](bool) { throw std::runtime_error("closed failed"); };
    // The reward is reported after OnAdClosed, so seeing it here proves that the exception thrown
    // there did not end the sequence.
    callbacks.OnRewardUser = [&] { steps.push_back("reward"); };
    ASSERT_TRUE(rewarded->Show(callbacks));
    Run(6);
    EXPECT_EQ(steps, std::vector<std::string>{"reward"});
    EXPECT_EQ(ads().ObjectsMade(Ads::kRewardedClass), 2);
}

TEST_F(FullScreenUnitsTest, AnInterstitialWithNothingLoadedShowsNothingAndAFailedLoadRetriesUntilDestroyed) {
    ads().QueueLoad("inter", Outcome::Fail("E", 0.5));
    ads().QueueLoad("inter", Outcome::Fail("E", 0.5));
    auto interstitial = MakeInterstitial(nullptr);
    bool called = false;
    // The load is still pending, so Show refuses at once, and the close action passed to it is
    // dropped and not kept for a later ad.
    EXPECT_FALSE(interstitial->Show([&] { called = true; }));
    EXPECT_FALSE(called);
    Run(1);
    std::vector<std::string> unitLines;
    // The log also carries lines from elsewhere, so only those that start with the unit's own name
    // are compared.
    for (const auto& line : InfoLines())
        if (line.rfind("AdmobInterstitial", 0) == 0) unitLines.push_back(line);
    EXPECT_EQ(unitLines, (std::vector<std::string>{"AdmobInterstitial: CREATED",
                                                   "AdmobInterstitial: NO FILL (E). Try again in 10s"}));
    EXPECT_EQ(interstitial->LoadingState(), LoadingState::Failed);
    // The load failed at 0.5 s and the retry waits 10 s, so it is due at about 10.5 s. This step
    // ends at 10.2 s with one object made, and the next ends at 10.7 s with two.
    Run(9.2);
    EXPECT_EQ(ads().ObjectsMade(Ads::kInterstitialClass), 1);
    Run(0.5);
    EXPECT_EQ(ads().ObjectsMade(Ads::kInterstitialClass), 2) << "a new client for the retry";
    EXPECT_EQ(interstitial->LoadingState(), LoadingState::Requested);

    // Failing again, then destroyed while the retry counts down: nothing loads later.
    Run(1);
    // The second load fails 0.5 s after the retry, so by now a new countdown is under way. Without
    // this check the destroy below could pass with no timer to stop.
    ASSERT_TRUE(interstitial->TryAgainTimer().IsRunning());
    interstitial->DestroyAdUnit();
    // Longer than the 10 s countdown, so a timer that survived the destroy would have made a third
    // object.
    Run(15);
    EXPECT_EQ(ads().ObjectsMade(Ads::kInterstitialClass), 2);
    EXPECT_EQ(ads().LiveObjects(Ads::kInterstitialClass), 0);
    // A destroyed unit can still be asked: it answers with an empty id, not loaded, and a refused
    // show.
    EXPECT_EQ(interstitial->AdUnitId(), "");
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_FALSE(interstitial->Show(nullptr));
}

// The decision is taken once, when the ad closes. An earned event is held until then, which is why
// "reward" follows "closed regular" even when it was earned earlier, and one that arrives after
// the close changes nothing because the user was already told "cancel".
TEST_F(FullScreenUnitsTest, TheRewardIsDecidedByAnEarnedEventAfterTheShowAndBeforeTheClose) {
    struct Case {
        const char* What;
        ShowScript::Reward Timing;
        std::vector<std::string> Expected;
        const char* Line;
    };
    const std::vector<Case> cases{
        {"earned before the close",
         ShowScript::Reward::BeforeClose,
         {"shown regular", "module close", "closed regular", "reward"},
         "AdmobRewarded: REWARD USER"},
        {"never earned",
         ShowScript::Reward::Never,
         {"shown regular", "module close", "closed regular", "cancel"},
         "AdmobRewarded: USER CANCELLED. Do NOT Reward User"},
        {"earned only after the close",
         ShowScript::Reward::AfterClose,
         {"shown regular", "module close", "closed regular", "cancel"},
         "AdmobRewarded: USER CANCELLED. Do NOT Reward User"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        seen.clear();
        ads().QueueLoad("rewarded", Outcome::Fill(1));
        ads().SetShowScript("rewarded", ShowScript{.RewardTiming = c.Timing, .CloseAfter = 2});
        auto rewarded = MakeRewarded(false);
        Run(1.5);
        // Empties the log of the load's lines, so the line found below belongs to this show.
        InfoLines();
        ASSERT_TRUE(rewarded->Show(Recording()));
        // The ad closes at 2 s, which leaves one second for the next ad to load.
        Run(3);
        EXPECT_EQ(seen, c.Expected);
        const auto lines = InfoLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.Line), lines.end());
        EXPECT_EQ(rewarded->LoadingState(), LoadingState::Loaded) << "the next ad loaded after the close";
        rewarded->DestroyAdUnit();
    }
}

// The earned flag belongs to one show. If the late event of the first ad were remembered, the
// second close would report "reward" for an ad that gave none.
TEST_F(FullScreenUnitsTest, ASecondShowDoesNotInheritTheFirstShowsReward) {
    ads().QueueLoad("rewarded", Outcome::Fill(1));
    ads().QueueLoad("rewarded", Outcome::Fill(1));
    // The first ad's reward arrives late, after its close; the second ad never rewards.
    ads().SetShowScript("rewarded", ShowScript{.RewardTiming = ShowScript::Reward::AfterClose, .CloseAfter = 2});
    auto rewarded = MakeRewarded(false);
    Run(1.5);
    ASSERT_TRUE(rewarded->Show(Recording()));
    // Covers the close at 2 s, the late reward and the second fill at 1 s after the reload, so the
    // next Show finds an ad.
    Run(3.5);
    // The script is kept per unit id, so it is exchanged only after the first show has played out.
    ads().SetShowScript("rewarded", ShowScript{.RewardTiming = ShowScript::Reward::Never, .CloseAfter = 2});
    seen.clear();
    ASSERT_TRUE(rewarded->Show(Recording()));
    Run(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown regular", "module close", "closed regular", "cancel"}));
}

TEST_F(FullScreenUnitsTest, WithNothingLoadedTheOnDemandAdLoadsWhileTheUserWaitsAndGivesUpAfterTenSeconds) {
    struct Case {
        const char* What;
        std::optional<Outcome> FastLoad;  // none: offline
        // A negative value means that the network stays as the case set it.
        double LoseNetworkAfter = -1;
        std::vector<std::string> Expected;
        // Whether the on-demand impression counter has to go up by one.
        bool Shown = false;
    };
    // The wait ends with whichever comes first: a fill, a failure, a lost network or ten seconds.
    // A fill at 5 s is shown, while a fill or failure at 12 s finds the flow already closed as
    // Timeout and adds no second callback. The offline case never gets as far as "requested".
    const std::vector<Case> cases{
        {"offline", std::nullopt, -1, {"failed NoInternet ''"}},
        {"loaded at 5 s",
         Outcome::Fill(5),
         -1,
         {"requested", "shown fast", "module close", "closed fast", "reward"},
         true},
        {"loaded at 12 s: never shown", Outcome::Fill(12), -1, {"requested", "failed Timeout ''"}},
        {"failed at 3 s", Outcome::Fail("No fill", 3), -1, {"requested", "failed Other 'No fill'"}},
        {"failed after the time-out", Outcome::Fail("No fill", 12), -1, {"requested", "failed Timeout ''"}},
        {"network lost while waiting", Outcome::NoAnswer(), 2, {"requested", "failed NoInternet ''"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        seen.clear();
        profile->Reachability = c.FastLoad ? Platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                           : Platform::NetworkReachability::NotReachable;
        // The regular ad never answers, so Show has nothing loaded and has to take the on-demand
        // path.
        ads().QueueLoad("rewarded", Outcome::NoAnswer());
        if (c.FastLoad) ads().QueueLoad("fast", *c.FastLoad);
        ads().SetShowScript("fast", ShowScript{.CloseAfter = 2});
        auto rewarded = MakeRewarded(true);
        // Counted after the unit is built, so the regular ad's object is already included and any
        // increase comes from the on-demand ad.
        const int fastMade = ads().ObjectsMade(Ads::kRewardedClass);
        const int fastImpressions = Hub().ImpressionFastRewardedVideo;
        // True even when offline: the request was accepted and its result arrives through a
        // callback. False is kept for the case where no callback will follow.
        EXPECT_TRUE(rewarded->Show(Recording()));
        if (c.LoseNetworkAfter >= 0) {
            Run(c.LoseNetworkAfter);
            profile->Reachability = Platform::NetworkReachability::NotReachable;
        }
        // Runs past the ten-second limit and past the answers at 12 s, so a late show or a second
        // failure would appear in `seen`.
        Run(16);
        EXPECT_EQ(seen, c.Expected);
        EXPECT_EQ(Hub().ImpressionFastRewardedVideo, fastImpressions + (c.Shown ? 1 : 0));
        EXPECT_EQ(ads().ObjectsMade(Ads::kRewardedClass), fastMade + (c.FastLoad ? 1 : 0));
        EXPECT_EQ(rewarded->LiveFastUnits(), 0u) << "released when its flow ended";
        EXPECT_EQ(ads().LiveObjects(Ads::kRewardedClass), 1) << "only the regular unit's Java object is left";
        EXPECT_EQ(rewarded->LoadingState(), LoadingState::Requested) << "the regular unit still waits for its own";
        rewarded->DestroyAdUnit();
    }
    // The last case ends with the network down, so it is put back before the fixture is torn down.
    profile->Reachability = Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

TEST_F(FullScreenUnitsTest, WithoutAnOnDemandUnitIdNothingIsShownAndNoCallbackIsCalled) {
    ads().QueueLoad("rewarded", Outcome::NoAnswer());
    auto rewarded = MakeRewarded(false);
    EXPECT_FALSE(rewarded->Show(Recording()));
    EXPECT_FALSE(rewarded->ShowFastRewarded(Recording()));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Warning, "no on-demand rewarded unit id"));
    // Outlasts the ten-second wait, to show that no time-out was started by the refused calls.
    Run(12);
    EXPECT_TRUE(seen.empty());
}

TEST_F(FullScreenUnitsTest, APaidFullScreenAdIsReportedWithItsKindAndCounterAndReachesTheHub) {
    // Type is the spelling sent to analytics and HubType the value raised on the hub. The two are
    // separate because the hub passes the enum.
    struct Case {
        const char* What;
        bool Rewarded;
        const char* Type;
        Tarrow::QVAdType HubType;
    };
    for (const auto& c : {Case{"interstitial", false, "interstitial", Tarrow::QVAdType::Interstitial},
                          Case{"rewarded", true, "rewarded_video", Tarrow::QVAdType::RewardedVideo}}) {
        SCOPED_TRACE(c.What);
        const char* id = c.Rewarded ? "rewarded" : "inter";
        ads().QueueLoad(id, Outcome::Fill(1));
        // The paid event comes at 0.5 s and the close at 2 s, so the checks after Run(1) see the
        // payment while the ad is still on screen.
        ads().SetShowScript(id, ShowScript{.PaidAfter = 0.5, .Paid = {1, 3300, "USD"}, .CloseAfter = 2});
        std::unique_ptr<Units::AdmobInterstitial> interstitial;
        std::unique_ptr<Units::AdmobRewarded> rewarded;
        if (c.Rewarded)
            rewarded = MakeRewarded(false);
        else
            interstitial = MakeInterstitial(nullptr);
        std::vector<std::string> hub;
        Tarrow::Event<Tarrow::QVAdType, std::int64_t, const std::string&, const std::string&>::Listener listener(
            [&](Tarrow::QVAdType type, std::int64_t value, const std::string& currency, const std::string&) {
                hub.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(value) + " " + currency);
            });
        Hub().OnAdPaidEvent.Subscribe(listener);
        Run(1.5);
        // Drops the SDK calls made so far, so exactly one revenue event is expected from this
        // show.
        Platform::Sdk::SdkRecorder::Instance().Clear();
        if (c.Rewarded)
            ASSERT_TRUE(rewarded->Show(Recording()));
        else
            ASSERT_TRUE(interstitial->Show(nullptr));
        Run(1);
        Hub().OnAdPaidEvent.Unsubscribe(listener);
        // Read after the show, because the event carries the counter with this impression already
        // in it. Rewarded ads use the sum over the rewarded counters.
        const int counter = c.Rewarded ? Hub().AllRewardedVideoImpressions() : Hub().ImpressionInterstitial;
        EXPECT_EQ(hub, std::vector<std::string>{std::to_string(static_cast<int>(c.HubType)) + " 3300 USD"});
        const auto revenue = FirebaseEvents("ad_revenue");
        ASSERT_EQ(revenue.size(), 1u);
        // The trailing space closes the value. Without it a search for "count_type #1" would also
        // accept "#12".
        EXPECT_NE(revenue[0].find(std::string("adunitid ") + id + " "), std::string::npos) << revenue[0];
        EXPECT_NE(revenue[0].find(std::string("type ") + c.Type + " "), std::string::npos) << revenue[0];
        EXPECT_NE(revenue[0].find("count_type #" + std::to_string(counter) + " "), std::string::npos) << revenue[0];
        // Lets the ad close before the next kind starts.
        Run(3);
    }
}

// Java callbacks arrive on another thread and are queued for the main one, so a unit can be gone
// when its callback finally runs. The queued call has to notice that and leave the unit alone.
TEST_F(FullScreenUnitsTest, ACallbackOnItsWayWhenTheUnitGoesAwayDoesNothing) {
    ads().QueueLoad("rewarded", Outcome::Fill(1));
    auto rewarded = MakeRewarded(true);
    Run(1.5);
    ads().Click("rewarded");
    // Waits until the callback thread has handed the click over, or the queue check below could
    // run too early.
    android.CallbackThread().WaitIdle();
    ASSERT_GT(Tarrow::ThreadManager::QueuedCount(), 0u) << "the click waits for the main thread";
    rewarded.reset();
    EXPECT_EQ(ads().LiveObjects(Ads::kRewardedClass), 0) << "a released unit destroys its client";
    // Empties the analytics, so a click reported by the next Run would be the only entry.
    AdAnalytics();
    Run(0.2);
    EXPECT_TRUE(AdAnalytics().empty());

    // Destroyed, the unit shows nothing, not even on demand.
    ads().QueueLoad("rewarded", Outcome::Fill(1));
    rewarded = MakeRewarded(true);
    // The ad has filled by now, so the refusal below comes from the destroy and not from a missing
    // ad.
    Run(1.5);
    rewarded->DestroyAdUnit();
    EXPECT_FALSE(rewarded->Show(Recording()));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(rewarded->MediationAdapterClassName(), "");
}

TEST_F(FullScreenUnitsTest, TheUnitsLogTheirStepsAsSpelled) {
    ads().QueueLoad("rewarded", Outcome::Fill(1));
    // The reload after the first close gets no answer. The second Show therefore finds nothing and
    // goes on demand, and no second RECEIVED line appears for the regular unit.
    ads().QueueLoad("rewarded", Outcome::NoAnswer());
    ads().QueueLoad("fast", Outcome::Fill(1));
    ads().SetShowScript("rewarded", ShowScript{.CloseAfter = 2});
    ads().SetShowScript("fast", ShowScript{.RewardTiming = ShowScript::Reward::Never, .CloseAfter = 2});
    auto rewarded = MakeRewarded(true);
    Run(1.5);
    ASSERT_TRUE(rewarded->Show(Recording()));
    Run(3);
    ASSERT_TRUE(rewarded->Show(Recording())) << "nothing loaded: on demand";
    // The on-demand ad fills after 1 s and closes 2 s later, within these 4 s.
    Run(4);
    std::vector<std::string> lines;
    // The prefix "Admob" catches both units, so their lines are compared in the order in which
    // they were written.
    for (const auto& line : InfoLines())
        if (line.rfind("Admob", 0) == 0) lines.push_back(line);
    const std::string adapter = "com.google.ads.mediation.admob.AdMobAdapter";
    EXPECT_EQ(lines, (std::vector<std::string>{"AdmobRewarded: CREATED", "AdmobRewarded: RECEIVED (" + adapter + ")",
                                               "AdmobRewarded: SHOW", "AdmobRewarded: Ad Impression Recorded.",
                                               "AdmobRewarded: REWARD USER", "AdmobFastRewarded: CREATED",
                                               "AdmobFastRewarded: RECEIVED (" + adapter + ")",
                                               "AdmobFastRewarded: SHOW", "AdmobFastRewarded: Ad Impression Recorded.",
                                               "AdmobFastRewarded: USER CANCELLED. Do NOT Reward User"}));
}
