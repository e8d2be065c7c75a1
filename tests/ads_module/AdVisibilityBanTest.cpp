// The visibility-ban registry: bans told apart by identity, refusals that raise nothing, events raised
// inside the call, removing all bans of a kind, the built-in bans, a ban that goes away while registered,
// and the start-up ban lifted once the footer has an ad, checked every 100 ms of real time.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "AdBans.h"
#include "EngineFixture.h"
#include "LogCapture.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Bans/StartupFooterLoadBanHandler.h"
#include "Tarrow/Utilities/EnumNames.h"

namespace {

using Tarrow::QVAdType;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBan;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;
using Tarrow::Modules::Advertisement::Common::StartupFooterLoadBanHandler;
using ::testing::ElementsAre;

// Every case starts from an empty registry and records its events as "added Banner <reason>", with what
// CanBeShown answered for that kind inside the event.
class AdVisibilityBanTest : public EngineFixture {
protected:
    // The registry is static and keeps its bans from one test to the next. It is emptied before
    // the listeners are attached, so nothing from the clean-up lands in `events`.
    AdVisibilityBanTest() {
        AdVisibilityBanManager::Reset();
        AdVisibilityBanManager::OnVisibilityBanAdded().Subscribe(Listener("added"));
        AdVisibilityBanManager::OnVisibilityBanRemoved().Subscribe(Listener("removed"));
    }
    ~AdVisibilityBanTest() override {
        // The static events outlive the fixture and the listeners capture it, so they have to be
        // detached here. Only then is the registry emptied, which keeps bans left over by the test
        // from calling into a dying object.
        AdVisibilityBanManager::OnVisibilityBanAdded().Unsubscribe(Listener("added"));
        AdVisibilityBanManager::OnVisibilityBanRemoved().Unsubscribe(Listener("removed"));
        AdVisibilityBanManager::Reset();
    }

    // Each call builds a new delegate. Unsubscribing with another copy works because a delegate is
    // matched by its owner and name, so the name given to both calls has to be the same.
    Tarrow::Delegate<void(QVAdType, const AdVisibilityBan&)> Listener(const std::string& what) {
        return {this, what, [this, what](QVAdType type, const AdVisibilityBan& ban) {
                    // Asked inside the event on purpose: the registry must already contain the
                    // change when listeners run.
                    const bool shown = AdVisibilityBanManager::CanBeShown(type);
                    events.push_back(what + " " + Tarrow::EnumNames::ToString(type) + " " + ban.BanReason() +
                                     (shown ? " (shows)" : " (hidden)"));
                }};
    }
    // Returns the events so far and leaves the list empty, so consecutive checks do not see the
    // same event twice.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

// A ban is recognized by the object itself and its text is only for display. Two screens can
// therefore use the same wording without lifting each other's ban.
TEST_F(AdVisibilityBanTest, BansWithTheSameReasonAreTwoBansAndEachEventComesInsideItsCall) {
    AdVisibilityBan first("Panel");
    AdVisibilityBan second("Panel");
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(QVAdType::Banner)) << "a kind that never had a ban";
    EXPECT_TRUE(AdVisibilityBanManager::AddBan(QVAdType::Banner, first));
    EXPECT_TRUE(AdVisibilityBanManager::AddBan(QVAdType::Banner, second));
    EXPECT_TRUE(AdVisibilityBanManager::AddBan(QVAdType::MediumRect, first));
    EXPECT_EQ(AdBanCount(QVAdType::Banner), 2u);

    EXPECT_TRUE(AdVisibilityBanManager::RemoveBan(QVAdType::Banner, first));
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(QVAdType::Banner))
        << "the other ban of that text still holds";
    EXPECT_TRUE(AdVisibilityBanManager::HasBan(QVAdType::MediumRect, first)) << "a ban is kept per kind";
    EXPECT_TRUE(AdVisibilityBanManager::RemoveBan(QVAdType::Banner, second));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(QVAdType::Banner));
    // The first removal from Banner still reports "hidden" because the second ban is in place, and
    // the last one reports "shows".
    EXPECT_THAT(Take(), ElementsAre("added Banner Panel (hidden)", "added Banner Panel (hidden)",
                                    "added MediumRect Panel (hidden)", "removed Banner Panel (hidden)",
                                    "removed Banner Panel (shows)"));
    EXPECT_EQ(first.ToString(), "Ban: Panel");
}

// Three different reasons lead to a refused removal: the kind has no list yet, the list lacks this
// ban, or the ban is registered for another kind.
TEST_F(AdVisibilityBanTest, RefusalsReturnFalseAndRaiseNothing) {
    AdVisibilityBan ban("Twice");
    AdVisibilityBan other("Never added");
    EXPECT_FALSE(AdVisibilityBanManager::RemoveBan(QVAdType::Banner, ban)) << "a kind without a list";
    ASSERT_TRUE(AdVisibilityBanManager::AddBan(QVAdType::Banner, ban));
    Take();
    EXPECT_FALSE(AdVisibilityBanManager::AddBan(QVAdType::Banner, ban));
    EXPECT_FALSE(AdVisibilityBanManager::RemoveBan(QVAdType::Banner, other));
    EXPECT_FALSE(AdVisibilityBanManager::RemoveBan(QVAdType::Interstitial, ban));
    EXPECT_TRUE(Take().empty());
    // The refused second add left a single entry, so one removal would be enough to show the
    // banner.
    EXPECT_EQ(AdBanCount(QVAdType::Banner), 1u);
}

// The bans are taken out one at a time in the order in which they were added. Listeners for A and
// B still find the banner hidden, and only the event for C finds it free.
TEST_F(AdVisibilityBanTest, RemoveAllBansRaisesOneEventPerBanAndShowsOnTheLast) {
    AdVisibilityBan a("A");
    AdVisibilityBan b("B");
    AdVisibilityBan c("C");
    AdVisibilityBan mrec("M");
    for (auto* ban : {&a, &b, &c}) AdVisibilityBanManager::AddBan(QVAdType::Banner, *ban);
    AdVisibilityBanManager::AddBan(QVAdType::MediumRect, mrec);
    Take();
    AdVisibilityBanManager::RemoveAllBans(QVAdType::Banner);
    EXPECT_THAT(Take(), ElementsAre("removed Banner A (hidden)", "removed Banner B (hidden)",
                                    "removed Banner C (shows)"));
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(QVAdType::MediumRect));
    // A kind without bans is a quiet no-op.
    AdVisibilityBanManager::RemoveAllBans(QVAdType::RewardedVideo);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AdVisibilityBanTest, TheBuiltInBansCarryTheirReasonsAndTheirReasonsCanBeLogged) {
    EXPECT_EQ(AdVisibilityBanManager::MRecAdVisibilityBan().BanReason(), "MRec is shown.");
    EXPECT_EQ(AdVisibilityBanManager::SettingsAdVisibilityBan().BanReason(), "App in settings.");
    EXPECT_EQ(AdVisibilityBanManager::TermsAdVisibilityBan().BanReason(), "Terms not accepted.");
    EXPECT_EQ(AdVisibilityBanManager::FullscreenAdVisibilityBan().BanReason(),
              "Another fullscreen ad playing");
    EXPECT_EQ(AdVisibilityBanManager::AppLostFocusBan().BanReason(), "Application has lost focus.");
    // Each accessor has to return the same object every time. A ban is matched by identity, so a
    // copy per call could be added but never removed again.
    EXPECT_EQ(&AdVisibilityBanManager::AppLostFocusBan(), &AdVisibilityBanManager::AppLostFocusBan());

    LogCapture log;
    AdVisibilityBanManager::AddBan(QVAdType::Banner, AdVisibilityBanManager::MRecAdVisibilityBan());
    AdVisibilityBanManager::AddBan(QVAdType::Banner, AdVisibilityBanManager::AppLostFocusBan());
    AdVisibilityBanManager::LogBanReasonsForType(QVAdType::Banner);
    // Nothing bans this kind, so it adds no line to the log.
    AdVisibilityBanManager::LogBanReasonsForType(QVAdType::MediumRect);
    std::vector<std::string> lines;
    for (const auto& entry : log.Take()) lines.push_back(entry.Message);
    EXPECT_THAT(lines, ElementsAre("[QvAds] Not showing ad because : MRec is shown.",
                                   "[QvAds] Not showing ad because : Application has lost focus."));
}

// A destroyed ban takes itself out of the registry, which would otherwise keep a reference to a
// dead object. The reason is still readable in the events, so the removal happens while the ban's
// text exists. MediumRect is reported first although Banner was banned first.
TEST_F(AdVisibilityBanTest, ABanThatGoesAwayLeavesTheRegistryWithItsRemovedEvents) {
    {
        AdVisibilityBan screen("Screen");
        AdVisibilityBanManager::AddBan(QVAdType::Banner, screen);
        AdVisibilityBanManager::AddBan(QVAdType::MediumRect, screen);
        Take();
    }
    EXPECT_THAT(Take(), ElementsAre("removed MediumRect Screen (shows)", "removed Banner Screen (shows)"));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(QVAdType::Banner));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(QVAdType::MediumRect));
}

TEST_F(AdVisibilityBanTest, TheStartUpBanIsLiftedAtTheFirstCheckAfterTheFooterHasAnAd) {
    bool loaded = false;
    int checks = 0;
    auto handler = std::make_unique<StartupFooterLoadBanHandler>();
    // The constructor registers the ban, so the banner is hidden before anyone asks the handler to
    // wait.
    EXPECT_THAT(Take(), ElementsAre("added Banner Initial Load Ban (hidden)"));
    auto task = handler->HandleFooterBan([&] {
        ++checks;
        return loaded;
    });
    EXPECT_EQ(checks, 1) << "the first check inside the call";
    // The wait holds its ban: the handler may go.
    handler.reset();
    // Nine frames of 10 ms stay just below the interval, and the tenth completes it.
    Frames(9, 0.01);
    EXPECT_EQ(checks, 1) << "90 ms";
    Frame(0.01);
    EXPECT_EQ(checks, 2) << "100 ms";
    // Each 100 ms frame completes one interval: 2 checks so far plus 50 makes 52.
    Frames(50, 0.1);
    EXPECT_EQ(checks, 52) << "every 100 ms, with no time limit";
    loaded = true;
    // The ad is there, but the wait looks only at its interval. After 50 ms the ban still holds,
    // and the next 50 ms complete the interval and lift it.
    Frame(0.05);
    EXPECT_TRUE(Take().empty());
    Frame(0.05);
    EXPECT_THAT(Take(), ElementsAre("removed Banner Initial Load Ban (shows)"));
    // The task ends with the ban, so a caller can await the moment the footer is free.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
