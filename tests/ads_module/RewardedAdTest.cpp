// The rewarded wrapper over a scripted unit: nothing to show, the caller's callbacks guarded from one
// another, the on-demand loading screen, and the wrapper's OnAdShown/OnAdHidden pair, raised once per
// show whatever order or number of ends the unit reports.
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FakeAdUnits.h"
#include "LogCapture.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsOverlayTemplates.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "engine/Assets/AssetStore.h"

namespace {

using Tarrow::Modules::Advertisement::Ui::AdsOverlayTemplates;
using Tarrow::Modules::Advertisement::Ui::AdsUi;
using Tarrow::Modules::Advertisement::Wrappers::FastRewardedFailureCause;
using Tarrow::Modules::Advertisement::Wrappers::RewardedAd;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Actions = RewardedAd::RewardedActions;

// Runs RewardedAd against a FakeRewardedUnit whose callbacks the tests fire by hand, so a test
// decides which ends arrive and in what order. Show turns the caller's Actions into callbacks on
// the unit. Those actions and the listeners on the wrapper's own events write to one journal, so
// comparing it checks how the two sides interleave. The unit, the event manager and the overlay
// last as long as the fixture, while Make can replace the wrapper in the middle of a test.
class RewardedAdTest : public EngineFixture {
protected:
    RewardedAdTest() {
        // The templates go into the store before AdsUi is given their paths, and ui is filled
        // before Make takes its address.
        AdsOverlayTemplates::Register(assets);
        ui.emplace(World(), assets, AdsOverlayTemplates::LoadingScreenPath,
                   AdsOverlayTemplates::InteractionBlockerPath);
        // Subscribed once here and not in Make, so the count carries on when the wrapper is
        // rebuilt: the first test reads 1 and then 2.
        events.OnDesiredImpressionRewardedVideo.Subscribe([this] { ++desired; });
        Make();
    }

    // Puts a fresh wrapper over the same unit and subscribes the journal to its pair, since
    // listeners go with the wrapper they were added to. The unit's settings and the journal's
    // earlier lines are kept, so a test that wants a blank journal has to clear it.
    void Make(bool hasFast = false) {
        rewarded = std::make_unique<RewardedAd>(events);
        rewarded->Initialize(&unit, hasFast, &*ui);
        rewarded->OnAdShown().Subscribe([this] { journal.push_back("wrapper shown"); });
        rewarded->OnAdHidden().Subscribe([this] { journal.push_back("wrapper hidden"); });
    }
    // Actions that write to the journal; `thrower` names the one that throws after writing.
    Actions Recording(const std::string& thrower = "") {
        // The text is written before the throw, so a line in the journal proves that the action
        // ran even when it broke. Each action holds its own copy of note, which lets the actions
        // outlive this call, though not the fixture.
        auto note = [this, thrower](const std::string& name, const std::string& text) {
            journal.push_back(text);
            if (name == thrower) throw std::runtime_error(name + " broke");
        };
        return Actions{
            .OnRewardUser = [note] { note("OnRewardUser", "reward"); },
            .OnAdCancelled = [note] { note("OnAdCancelled", "cancelled"); },
            .OnAdShown =
                [note](bool isFast) { note("OnAdShown", std::string("shown fast=") + (isFast ? "1" : "0")); },
            .OnAdClosed =
                [note](bool isFast) {
                    note("OnAdClosed", std::string("closed fast=") + (isFast ? "1" : "0"));
                },
            .OnFastAdFailed =
                [note](FastRewardedFailureCause cause, std::string error) {
                    // The cause is written as its number: Timeout with "timed out" gives "failed 2
                    // timed out".
                    note("OnFastAdFailed", "failed " + std::to_string(static_cast<int>(cause)) + " " + error);
                },
        };
    }
    bool LoadingShown() { return ui->LoadingScreen()->ActiveSelf(); }

    LogCapture log;
    Engine::AssetStore assets{HEARTS_ASSETS_DIR};
    std::optional<AdsUi> ui;
    Tarrow::EventManager events;
    FakeRewardedUnit unit;
    // Declared after ui, events and unit, so it is destroyed before the objects it was handed.
    std::unique_ptr<RewardedAd> rewarded;
    std::vector<std::string> journal;
    int desired = 0;
};

TEST_F(RewardedAdTest, NothingLoadedAndNoOnDemandUnitIsRefusedAfterTheDesiredImpression) {
    unit.loaded = false;
    EXPECT_FALSE(rewarded->IsAvailable());
    // The return value and the log carry the refusal. None of the caller's actions run, and the
    // unit's count stays at 0 because the wrapper stops before asking it.
    EXPECT_FALSE(rewarded->Show(Recording()));
    EXPECT_EQ(desired, 1);
    EXPECT_EQ(unit.shows, 0);
    bool logged = false;
    for (const auto& entry : log.Take()) logged |= entry.Message == RewardedAd::NotAvailableText;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(journal.empty());

    // With an on-demand unit the unit is asked although nothing is loaded.
    Make(true);
    EXPECT_TRUE(rewarded->Show(Recording()));
    EXPECT_EQ(unit.shows, 1);
    EXPECT_EQ(desired, 2);
}

TEST_F(RewardedAdTest, ARegularShowReportsItsPairAroundTheCallersCallbacks) {
    EXPECT_TRUE(rewarded->Show(Recording()));
    EXPECT_FALSE(unit.callbacks.OnFastAdRequested) << "no on-demand unit: the fast callbacks stay empty";
    EXPECT_FALSE(unit.callbacks.OnFastAdFailed);
    unit.callbacks.OnAdShown(false);
    unit.callbacks.OnRewardUser();
    unit.callbacks.OnAdClosed(false);
    // The first close runs the caller's action and then raises the wrapper's end, which is why
    // "wrapper hidden" stands between the two "closed" lines.
    unit.callbacks.OnAdClosed(false);
    EXPECT_THAT(journal, ElementsAre("wrapper shown", "shown fast=0", "reward", "closed fast=0",
                                     "wrapper hidden", "closed fast=0"))
        << "a second close is the caller's to see, the wrapper's end is raised once";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RewardedAdTest, ACallbackThatThrowsIsLoggedAndTheStepsAfterItStillRun) {
    // A row names the action that throws and the full journal expected. The broken action's own
    // line is part of it, and the lines after it show that the show went on to its end.
    const struct {
        const char* thrower;
        bool fast;
        std::vector<std::string> journal;
    } cases[] = {
        {"OnRewardUser",
         false,
         {"wrapper shown", "shown fast=0", "reward", "closed fast=0", "wrapper hidden"}},
        {"OnAdCancelled",
         false,
         {"wrapper shown", "shown fast=0", "cancelled", "closed fast=0", "wrapper hidden"}},
        {"OnAdShown", false, {"wrapper shown", "shown fast=0", "reward", "closed fast=0", "wrapper hidden"}},
        {"OnAdClosed", false, {"wrapper shown", "shown fast=0", "reward", "closed fast=0", "wrapper hidden"}},
        {"OnFastAdFailed", true, {"wrapper shown", "failed 3 no fill", "wrapper hidden"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thrower);
        Make(c.fast);
        journal.clear();
        log.Take();
        // A capture of its own for each row, so the count of one error below isn't raised by the
        // rows before.
        LogCapture errors;
        ASSERT_TRUE(rewarded->Show(Recording(c.thrower)));
        if (c.fast) {
            // Brings the loading screen up, so the check after the callbacks proves that it comes
            // down even when the caller's failure action throws.
            unit.callbacks.OnFastAdRequested();
            unit.callbacks.OnFastAdFailed(FastRewardedFailureCause::Other, "no fill");
        } else {
            unit.callbacks.OnAdShown(false);
            if (std::string(c.thrower) == "OnAdCancelled")
                unit.callbacks.OnAdCanceled();
            else
                unit.callbacks.OnRewardUser();
            unit.callbacks.OnAdClosed(false);
        }
        EXPECT_EQ(journal, c.journal);
        EXPECT_FALSE(LoadingShown());
        const auto logged = errors.Errors();
        // Stops the test here if the count is wrong, because the next lines index the first entry.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged[0],
                    HasSubstr(std::string("Error invoking `actions.") + c.thrower + "` of rewarded ad: "));
        EXPECT_THAT(logged[0], HasSubstr(std::string(c.thrower) + " broke"));
    }
}

TEST_F(RewardedAdTest, AnOnDemandAdThatTimesOutShowsThenHidesTheLoadingScreenAndEndsOnce) {
    Make(true);
    EXPECT_TRUE(rewarded->Show(Recording()));
    EXPECT_THAT(journal, ElementsAre("wrapper shown")) << "raised when the request was accepted";
    unit.callbacks.OnFastAdRequested();
    EXPECT_TRUE(LoadingShown());
    unit.callbacks.OnFastAdFailed(FastRewardedFailureCause::Timeout, "timed out");
    EXPECT_FALSE(LoadingShown());
    // The failure has already raised the wrapper's end, so this late close adds the caller's line
    // and no second "wrapper hidden".
    unit.callbacks.OnAdClosed(true);
    EXPECT_THAT(journal,
                ElementsAre("wrapper shown", "failed 2 timed out", "wrapper hidden", "closed fast=1"));

    // One that loads in time: the loading screen goes when the ad opens.
    journal.clear();
    // The same wrapper is used again: the end raised by the first show must not silence the pair
    // of the second.
    EXPECT_TRUE(rewarded->Show(Recording()));
    unit.callbacks.OnFastAdRequested();
    unit.callbacks.OnAdShown(true);
    EXPECT_FALSE(LoadingShown());
    unit.callbacks.OnAdClosed(true);
    EXPECT_THAT(journal, ElementsAre("wrapper shown", "shown fast=1", "closed fast=1", "wrapper hidden"));
}

TEST_F(RewardedAdTest, ARefusedOrAtOnceFailedShowLeavesNoHalfPairBehind) {
    unit.accepts = false;
    EXPECT_FALSE(rewarded->Show(Recording()));
    EXPECT_TRUE(journal.empty());

    // The unit fails inside its Show and still accepts: the end came first, so no OnAdShown follows
    // (the full-screen ban it would add would never be lifted).
    Make(true);
    unit.accepts = true;
    unit.duringShow = [](const FakeRewardedUnit::Callbacks& callbacks) {
        callbacks.OnFastAdFailed(FastRewardedFailureCause::NoInternet, "offline");
    };
    // True means only that the unit accepted the request. The failure had already reached the
    // caller through OnFastAdFailed by the time Show returned.
    EXPECT_TRUE(rewarded->Show(Recording()));
    EXPECT_THAT(journal, ElementsAre("failed 1 offline"));
}

TEST_F(RewardedAdTest, AFailingWrapperListenerIsLoggedWithTheEventsName) {
    // Added after the journal's own listener from Make, whose lines are still expected below.
    rewarded->OnAdShown().Subscribe([] { throw std::runtime_error("ban registry broke"); });
    rewarded->OnAdHidden().Subscribe([] { throw std::runtime_error("ban registry broke"); });
    EXPECT_TRUE(rewarded->Show(Recording()));
    unit.callbacks.OnAdClosed(false);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Error invoking `OnAdShown` of rewarded ad: "),
                                          HasSubstr("Error invoking `OnAdHidden` of rewarded ad: ")));
    // The throwing listeners stop neither the caller's close nor the wrapper's end, and the pair
    // is whole although the unit never reported an opening.
    EXPECT_THAT(journal, ElementsAre("wrapper shown", "closed fast=0", "wrapper hidden"));
}

TEST_F(RewardedAdTest, CallbacksArrivingAfterTheWrapperIsGoneStillReachTheCaller) {
    Make(true);
    EXPECT_TRUE(rewarded->Show(Recording()));
    // The unit still holds the callbacks from Show, so they must work without the wrapper.
    // "wrapper shown" was written before this point, and no "wrapper hidden" follows because that
    // event went with its owner.
    rewarded.reset();
    unit.callbacks.OnFastAdRequested();
    unit.callbacks.OnAdShown(true);
    unit.callbacks.OnRewardUser();
    unit.callbacks.OnAdClosed(true);
    EXPECT_THAT(journal, ElementsAre("wrapper shown", "shown fast=1", "reward", "closed fast=1"));
}

}  // namespace
