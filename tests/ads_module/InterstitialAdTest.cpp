// The interstitial wrapper over a scripted unit, on a fresh store with the date clock and the draw set by
// the test: the pacing gates, the moments' probabilities, the every-Nth counters, and every way a flow
// ends (not allowed, no unit, refused, closed, blocker tapped before and after its 3 s) with the
// caller's action run once and guarded.
#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CustomEventCountersFake.h"
#include "FakeAdUnits.h"
#include "StoreFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsOverlayTemplates.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Time/DateTime.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"

namespace {

using Tarrow::DataCache;
using Tarrow::DateTime;
using Tarrow::DateTimeKind;
using Tarrow::Modules::Advertisement::AdsConfig;
using Tarrow::Modules::Advertisement::Ui::AdsOverlayTemplates;
using Tarrow::Modules::Advertisement::Ui::AdsUi;
using Tarrow::Modules::Advertisement::Wrappers::CustomInterstitialShowEvents;
using Tarrow::Modules::Advertisement::Wrappers::InterstitialAd;
using Tarrow::Modules::Advertisement::Wrappers::InterstitialShowEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Puts a real blocker and a scripted unit behind the wrapper. Shows write what happened to
// `journal`, in order, so one comparison checks both that a step ran once and that it ran at the
// right point.
class InterstitialAdTest : public StoreFixture {
protected:
    InterstitialAdTest() {
        // The clock reads `now` from this object, so the destructor must take it out again before
        // the object goes.
        DateTime::SetUtcClock([this] { return now; });
        AdsOverlayTemplates::Register(assets);
        ui.emplace(World(), assets, std::nullopt, AdsOverlayTemplates::InteractionBlockerPath);
        // The tap's pixel is given for a 1080 x 1920 screen, so the canvas needs that size for the
        // tap to land on the blocker.
        ui->BlockerActivatorComponent()->Owner().GetComponent<Engine::Ui::Canvas>()->SetScreenSize(
            {1080, 1920});
        events.OnDesiredImpressionInterstitial.Subscribe([this] { ++desired; });
        Make();
    }
    ~InterstitialAdTest() override { DateTime::SetUtcClock(nullptr); }

    // A new wrapper pointed at the unit, with the given configuration.
    void Make(const AdsConfig& config = AdsConfig{}) {
        // The draw is passed in as a function, so the test decides each random number and can
        // count how often one is taken.
        interstitial = std::make_unique<InterstitialAd>(events, [this] { return Draw(); });
        Initialize(config);
        interstitial->OnAdShown().Subscribe([this] { journal.push_back("shown"); });
        interstitial->OnAdHidden().Subscribe([this] { journal.push_back("hidden"); });
    }
    // Sets the same wrapper up again without losing its listeners. It also starts the interval
    // afresh, which several tests rely on to show again without waiting.
    void Initialize(const AdsConfig& config) { interstitial->Initialize(&unit, &counters, config, &*ui); }
    // Hands out the scripted draws first and then 0.5, which passes the default 0.8 and a
    // probability of 1. A test that does not care about the draw can leave the queue empty.
    float Draw() {
        ++draws;
        if (nextDraws.empty()) return 0.5f;
        const float r = nextDraws.front();
        nextDraws.pop_front();
        return r;
    }
    std::function<void()> OnClose() {
        return [this] { journal.push_back("onClose"); };
    }
    // Moves two clocks together: the interval between shows reads the date clock, while the
    // blocker's timeout counts frame time. The date moves first, so code run by the frame already
    // sees the new time.
    void Advance(double seconds) {
        now = now.AddSeconds(seconds);
        Frame(seconds);
    }
    void Tap() {
        tapper.PointerPressed({200, 1500});
        tapper.PointerReleased({200, 1500});
    }
    bool BlockerShown() { return ui->BlockerActivatorComponent()->Owner().ActiveInHierarchy(); }
    // Empties the captured log while searching, so a second question about the same entries would
    // find nothing.
    bool Logged(const std::string& text) {
        bool found = false;
        for (const auto& entry : log_.Take()) found |= entry.Message == text;
        return found;
    }

    Engine::AssetStore assets{HEARTS_ASSETS_DIR};
    Engine::Ui::EventSystem& tapper =
        World().CreateObject("EventSystem").AddComponent<Engine::Ui::EventSystem>();
    std::optional<AdsUi> ui;
    DateTime now = DateTime::FromCivil(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    // The test's own manager, separate from the shared instance the blocker listens to, so events
    // raised here do not lift the blocker's timeout.
    Tarrow::EventManager events;
    CustomEventCountersFake counters;
    FakeInterstitialUnit unit;
    // Declared after the UI, the events, the counters and the unit, so the wrapper is destroyed
    // before the objects it was given pointers or references to.
    std::unique_ptr<InterstitialAd> interstitial;
    std::deque<float> nextDraws;
    int draws = 0;
    int desired = 0;
    std::vector<std::string> journal;
};

// A show is allowed when the draw is at most the probability and each minimum is met. A case that
// leaves its minimums at 0 tests the draw alone.
TEST_F(InterstitialAdTest, ThePacingGatesDecideWithTheDrawTakenFirst) {
    // Comparisons with NaN are false, so a broken probability has to end as a refusal even against
    // a very small draw.
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float probability, draw;
        int minGames = 0, games = 0, minDays = 0, days = 0, minLaunches = 0, launches = 0;
        bool shows;
    };
    // Equality passes in both kinds of gate: draw 0.8 against 0.8 shows and 0.801 does not, while
    // 2 games against a minimum of 2 show and 1 does not. The smallest possible draw is above 0,
    // which is why a probability of 0 can never pass.
    const Case cases[] = {
        {.name = "the draw equal to the probability passes",
         .probability = 0.8f,
         .draw = 0.8f,
         .shows = true},
        {.name = "a draw above it fails", .probability = 0.8f, .draw = 0.801f, .shows = false},
        {.name = "0 never passes", .probability = 0, .draw = InterstitialAd::MinDraw, .shows = false},
        {.name = "1 always passes", .probability = 1, .draw = 1, .shows = true},
        {.name = "above 1 passes", .probability = 1.5f, .draw = 1, .shows = true},
        {.name = "not a number never passes", .probability = NaN, .draw = 0.001f, .shows = false},
        {.name = "too few games", .probability = 1, .draw = 1, .minGames = 2, .games = 1, .shows = false},
        {.name = "enough games", .probability = 1, .draw = 1, .minGames = 2, .games = 2, .shows = true},
        {.name = "too few days", .probability = 1, .draw = 1, .minDays = 3, .days = 2, .shows = false},
        {.name = "the second launch of three",
         .probability = 1,
         .draw = 1,
         .minLaunches = 3,
         .launches = 2,
         .shows = false},
        {.name = "every minimum met",
         .probability = 1,
         .draw = 1,
         .minGames = 1,
         .games = 5,
         .minDays = 1,
         .days = 1,
         .minLaunches = 3,
         .launches = 3,
         .shows = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsConfig config;
        config.Remote.MinGamesStartedSinceInstall = c.minGames;
        config.Remote.MinDaysSinceInstall = c.minDays;
        config.Remote.MinAppLaunchesSinceInstall = c.minLaunches;
        counters.startGame = c.games;
        counters.daysSinceInstallation = c.days;
        counters.sessions = c.launches;
        // Besides applying the case's minimums, this restarts the interval; otherwise a case
        // following a successful show would be refused for coming too soon.
        Initialize(config);
        journal.clear();
        draws = desired = unit.shows = 0;
        nextDraws = {c.draw};
        EXPECT_EQ(interstitial->Show(c.probability, OnClose()), c.shows);
        // The draw is taken even when a minimum then refuses the show, so the sequence of random
        // numbers does not depend on the counters.
        EXPECT_EQ(draws, 1) << "drawn once, before the counters are looked at";
        EXPECT_EQ(unit.shows, c.shows ? 1 : 0);
        EXPECT_EQ(desired, c.shows ? 1 : 0);
        // A refused show has already run the action by the time it returns, while an accepted one
        // runs it only when the unit closes.
        if (c.shows) unit.Close();
        const std::vector<std::string> ends = c.shows ? std::vector<std::string>{"shown", "hidden", "onClose"}
                                                      : std::vector<std::string>{"onClose"};
        EXPECT_EQ(journal, ends);
    }
}

TEST_F(InterstitialAdTest, TheIntervalCountsFromTheLastAcceptedShowAndEachSetUpStartsItAfresh) {
    // The default 10 s: 5 s after a show is too soon, 10 s and 11 s are not.
    ASSERT_TRUE(interstitial->Show(InterstitialShowEvent::NewGame, OnClose()));
    unit.Close();
    Advance(5);
    EXPECT_FALSE(interstitial->Show(InterstitialShowEvent::NewGame, OnClose()));
    // The count stays at the 1 from the first show, because the interval is checked before a
    // desired impression is reported.
    EXPECT_EQ(desired, 1) << "a refusal by the interval counts no desired impression";
    // 5 + 5 makes exactly 10 s since the accepted show, so the limit itself is enough. The refused
    // attempt halfway did not push it back.
    Advance(5);
    EXPECT_TRUE(interstitial->Show(InterstitialShowEvent::NewGame, OnClose()));
    unit.Close();
    Advance(11);
    EXPECT_TRUE(interstitial->Show(InterstitialShowEvent::NewGame, OnClose()));
    unit.Close();
    EXPECT_EQ(unit.shows, 3);

    // A refused show does not restart the interval; a set-up does.
    unit.accepts = false;
    // Ten seconds after the last accepted show the unit refuses. The next call succeeds with no
    // time passing, so only an accepted show restarts the interval.
    Advance(10);
    EXPECT_FALSE(interstitial->Show(1.0f, OnClose()));
    unit.accepts = true;
    EXPECT_TRUE(interstitial->Show(1.0f, OnClose()));
    unit.Close();
    // No time passes between the close and the next show; only the new set-up makes that one
    // possible.
    Initialize(AdsConfig{});
    EXPECT_TRUE(interstitial->Show(1.0f, OnClose()));
}

TEST_F(InterstitialAdTest, EachMomentUsesItsRemoteProbability) {
    // Defaults: 0.8 for a new game and before the end-of-game results, 0 for every other moment.
    const std::pair<InterstitialShowEvent, bool> moments[] = {
        {InterstitialShowEvent::NewGame, true},
        {InterstitialShowEvent::EndGameBeforeResults, true},
        {InterstitialShowEvent::EndGameAfterResults, false},
        {InterstitialShowEvent::EndRoundBeforeResults, false},
        {InterstitialShowEvent::EndRoundAfterResults, false},
        {InterstitialShowEvent::CloseMenu, false},
        {InterstitialShowEvent::BackFromBackground, false},
        {InterstitialShowEvent::BackToMainMenu, false},
    };
    for (const auto& [moment, shows] : moments) {
        SCOPED_TRACE(static_cast<int>(moment));
        // Well over the 10 s interval, so the probability is what decides each moment.
        Advance(60);
        journal.clear();
        // The largest draw that still passes the default of 0.8, and one that fails against 0. A
        // default lowered even slightly would change the result.
        nextDraws = {0.8f};
        EXPECT_EQ(interstitial->Show(moment, OnClose()), shows);
        if (shows) unit.Close();
        // Only the last entry is compared because the flow ends with the action whether or not an
        // ad was shown.
        EXPECT_EQ(journal.back(), "onClose");
    }
    AdsConfig config;
    config.Remote.CloseMenuInterstitialProbability = 0.3f;
    Initialize(config);
    // Equal to the configured 0.3, so it passes; with the default of 0 this moment would be
    // refused.
    nextDraws = {0.3f};
    EXPECT_TRUE(interstitial->Show(InterstitialShowEvent::CloseMenu, nullptr));
}

TEST_F(InterstitialAdTest, AFlowThatShowsNoAdRunsTheActionOnceAtOnce) {
    // Not allowed: nothing counted.
    nextDraws = {1};
    EXPECT_FALSE(interstitial->Show(0.5f, OnClose()));
    EXPECT_THAT(journal, ElementsAre("onClose"));
    EXPECT_EQ(desired, 0);

    // The unit refuses: counted, logged, the action at once.
    journal.clear();
    unit.accepts = false;
    // The desired impression is counted before the unit is asked, so it measures the wish to show
    // and not success.
    EXPECT_FALSE(interstitial->Show(1.0f, OnClose()));
    EXPECT_THAT(journal, ElementsAre("onClose"));
    EXPECT_EQ(desired, 1);
    EXPECT_TRUE(Logged(InterstitialAd::NotShownText));
    EXPECT_FALSE(BlockerShown());

    // No unit: counted, the action at once.
    journal.clear();
    // The wrapper may be set up without a unit. The gates and the count still run, and the flow
    // then ends as if the unit had refused.
    interstitial->Initialize(nullptr, &counters, AdsConfig{}, &*ui);
    EXPECT_FALSE(interstitial->Show(1.0f, OnClose()));
    EXPECT_THAT(journal, ElementsAre("onClose"));
    EXPECT_EQ(desired, 2);
    EXPECT_FALSE(interstitial->AdUnitId().has_value());

    // An absent action is allowed on every path.
    EXPECT_FALSE(interstitial->Show(1.0f, nullptr));
    unit.accepts = false;
    Initialize(AdsConfig{});
    EXPECT_FALSE(interstitial->Show(1.0f, nullptr));
    nextDraws = {1};
    EXPECT_FALSE(interstitial->Show(0.5f, nullptr));
}

// An ad can end through the unit's close or through a tap on the blocker, and both may arrive. The
// first one ends the flow and the second must add nothing to the journal.
TEST_F(InterstitialAdTest, TheCloseAndTheBlockerTapEndTheFlowOnceInEitherOrder) {
    enum class First { Close, TapAfterTimeout };
    for (const First first : {First::Close, First::TapAfterTimeout}) {
        SCOPED_TRACE(first == First::Close ? "close first" : "tap first");
        Advance(60);
        journal.clear();
        ASSERT_TRUE(interstitial->Show(1.0f, OnClose()));
        EXPECT_TRUE(BlockerShown());
        // False again at the start of each round, so the flag describes the current show and not
        // the one before.
        EXPECT_FALSE(interstitial->WasCallbackInvoked());
        Advance(1);
        Tap();
        EXPECT_THAT(journal, ElementsAre("shown")) << "a tap within the first 3 s is ignored";
        // 1 + 2.5 = 3.5 s since the show, past the blocker's timeout, so from here a tap counts.
        Advance(2.5);
        if (first == First::Close) {
            unit.Close();
            Tap();
        } else {
            Tap();
            unit.Close();
        }
        // The hidden event comes before the caller's action in both orders, so the action runs
        // with the ad already reported as gone.
        EXPECT_THAT(journal, ElementsAre("shown", "hidden", "onClose"));
        EXPECT_FALSE(BlockerShown());
        EXPECT_TRUE(interstitial->WasCallbackInvoked());
    }
}

TEST_F(InterstitialAdTest, AnEarlierShowsLateCloseNeitherRunsItsActionAgainNorEndsTheCurrentShow) {
    ASSERT_TRUE(interstitial->Show(1.0f, [this] { journal.push_back("first"); }));
    // Copied now, because the next show gives the unit a new close callback and the old one could
    // no longer be reached.
    const auto firstClose = unit.onClose;
    Advance(3.5);
    // Ends the first show through the blocker, leaving its close callback unused.
    Tap();
    Advance(10);
    ASSERT_TRUE(interstitial->Show(1.0f, [this] { journal.push_back("second"); }));
    // Belongs to a show that has already ended. It must be recognised as such, or it would hide
    // the second show's blocker and use up its action.
    firstClose();
    EXPECT_TRUE(BlockerShown()) << "the second show is still running";
    EXPECT_FALSE(interstitial->WasCallbackInvoked());
    unit.Close();
    // Each action appears once and within its own show: "first" came from the tap and "second"
    // from the unit's close.
    EXPECT_THAT(journal, ElementsAre("shown", "hidden", "first", "shown", "hidden", "second"));
}

// The game's code is called from three places, namely the unit's close, the blocker's tap and the
// refusal inside Show. An exception must stay within the wrapper in each, and the blocker must
// still go away.
TEST_F(InterstitialAdTest, AThrowingActionOrListenerIsLoggedAndNeverReachesTheUnitOrTheBlocker) {
    auto throwing = [] { throw std::runtime_error("game broke"); };
    ASSERT_TRUE(interstitial->Show(1.0f, throwing));
    EXPECT_NO_THROW(unit.Close());
    EXPECT_FALSE(BlockerShown());
    Advance(60);
    ASSERT_TRUE(interstitial->Show(1.0f, throwing));
    Advance(3.5);
    EXPECT_NO_THROW(Tap());
    EXPECT_FALSE(BlockerShown());
    // Draw 1 against 0.5 refuses the show, so the action throws within Show itself, which still
    // has to return false.
    nextDraws = {1};
    EXPECT_FALSE(interstitial->Show(0.5f, throwing));

    // The journal's listeners were subscribed earlier and so run first; the action, which comes
    // after both events, shows that a throwing listener does not stop the flow.
    interstitial->OnAdShown().Subscribe(throwing);
    interstitial->OnAdHidden().Subscribe(throwing);
    Advance(60);
    journal.clear();
    ASSERT_TRUE(interstitial->Show(1.0f, OnClose()));
    unit.Close();
    EXPECT_THAT(journal, ElementsAre("shown", "hidden", "onClose"));
    const std::string onClose = "Error invoking `onClose` of interstitial ad: ";
    // The three action errors come from the close, the tap and the refusal, in that order. The
    // last show had an action that does not throw, so it adds only its two listener errors.
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr(onClose), HasSubstr(onClose), HasSubstr(onClose),
                                           HasSubstr("Error invoking `OnAdShown` of interstitial ad: "),
                                           HasSubstr("Error invoking `OnAdHidden` of interstitial ad: ")));
}

// Here the close arrives before the unit's Show has returned. A blocker put up after that would
// have nothing left to take it down. The shown event is not raised either, as the flow is already
// over, though the result is still true.
TEST_F(InterstitialAdTest, AUnitThatReportsTheCloseInsideItsShowLeavesNoBlocker) {
    unit.closesAtOnce = true;
    EXPECT_TRUE(interstitial->Show(1.0f, OnClose()));
    EXPECT_FALSE(BlockerShown());
    EXPECT_THAT(journal, ElementsAre("hidden", "onClose"));
}

TEST_F(InterstitialAdTest, ANamedEventUsesItsProbabilityFirstThenItsCounter) {
    AdsConfig config;
    // "both" is in each map, so it shows which one is looked at first. With probability 1 it shows
    // on its first call, where its counter of 2 would have refused.
    config.Remote.InterstitialProbabilities = std::map<std::string, float>{{"both", 1.0f}};
    config.Remote.InterstitialEvents = std::map<std::string, int>{{"both", 2}, {"counted", 2}};
    Initialize(config);
    EXPECT_TRUE(interstitial->Show(std::string("both"), OnClose()));
    unit.Close();
    EXPECT_FALSE(interstitial->CustomShowEvents()->EventCounters().contains("both"))
        << "the counter is untouched";

    Advance(60);
    journal.clear();
    EXPECT_FALSE(interstitial->Show(std::string("counted"), OnClose()));
    // Shown without waiting, because the first "counted" call was refused and did not restart the
    // interval.
    EXPECT_TRUE(interstitial->Show(std::string("counted"), OnClose())) << "the second of two";
    unit.Close();
    // In neither map, so it is refused, and the action still runs.
    EXPECT_FALSE(interstitial->Show(std::string("unknown"), OnClose()));
    EXPECT_THAT(journal, ElementsAre("onClose", "shown", "hidden", "onClose", "onClose"));
    // One draw for "both" and one for the second "counted". The first "counted" and "unknown" are
    // refused before a number is drawn.
    EXPECT_EQ(draws, 2) << "a counted event still passes the draw with 1";
}

// --- the every-Nth counters

class CustomInterstitialShowEventsTest : public StoreFixture {};

// For a target of 3 the count runs 1, 2, 3, answers true and returns to 0, so the third and sixth
// calls are true. A target of 0 is already reached on each call and behaves like 1.
TEST_F(CustomInterstitialShowEventsTest, AnEventAnswersTrueEachTimeItReachesItsTarget) {
    CustomInterstitialShowEvents counters({{"three", 3}, {"one", 1}, {"zero", 0}});
    std::vector<bool> three, one, zero;
    for (int i = 0; i < 6; ++i) three.push_back(counters.RegisterEvent("three"));
    for (int i = 0; i < 2; ++i) one.push_back(counters.RegisterEvent("one"));
    for (int i = 0; i < 2; ++i) zero.push_back(counters.RegisterEvent("zero"));
    EXPECT_THAT(three, ElementsAre(false, false, true, false, false, true));
    EXPECT_THAT(one, ElementsAre(true, true));
    EXPECT_THAT(zero, ElementsAre(true, true));

    // An event without a target answers false and is not added, so unknown names do not pile up in
    // the stored record.
    EXPECT_FALSE(counters.RegisterEvent("missing"));
    EXPECT_FALSE(counters.EventCounters().contains("missing"));
}

TEST_F(CustomInterstitialShowEventsTest, TheCountsContinueAfterARestart) {
    {
        // The inner block destroys this object before the restart, so the count read later can
        // only come from the store.
        CustomInterstitialShowEvents counters({{"three", 3}});
        counters.RegisterEvent("three");
        counters.RegisterEvent("three");
    }
    Prefs().Save();  // as the app does when it loses focus
    Restart();
    CustomInterstitialShowEvents counters({{"three", 3}});
    EXPECT_EQ(counters.EventCounters().at("three"), 2);
    // The stored 2 plus this call makes 3, so the answer is true and the count goes back to 0.
    EXPECT_TRUE(counters.RegisterEvent("three"));
    // Read back with no further save call, so registering an event has to write the new count to
    // the cache at once.
    const auto stored =
        DataCache::LoadData<CustomInterstitialShowEvents::Data>(CustomInterstitialShowEvents::DataKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->EventCounters.at("three"), 0);
}

TEST_F(CustomInterstitialShowEventsTest, AnUnreadableRecordIsKeptAsideAndOddCountsStartFromZero) {
    const std::string key(CustomInterstitialShowEvents::DataKey);
    // Valid JSON, but the count is text where a number belongs, so the record as a whole cannot be
    // read.
    DataCache::SaveString(key, R"({"EventCounters":{"three":"two"}})");
    CustomInterstitialShowEvents counters({{"three", 3}});
    EXPECT_TRUE(counters.EventCounters().empty());
    // The text is copied under the key with "_corrupt" added, and the original entry is left as it
    // was; reading alone does not overwrite it.
    EXPECT_EQ(DataCache::Storage().GetString(key + "_corrupt"), DataCache::Storage().GetString(key));
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("\"CustomInterstitialShowEvents\" cannot be read")));

    // These records can be read but hold odd counts. -5 is taken as 0, so the third call is true.
    // The largest int is past the target and answers true at once, then counting restarts; adding
    // one to it in an int would overflow. A null map or a null record counts as empty.
    const struct {
        const char* stored;
        std::vector<bool> answers;
    } cases[] = {
        {R"({"EventCounters":{"three":-5}})", {false, false, true}},
        {R"({"EventCounters":{"three":2147483647}})", {true, false, false, true}},
        {R"({"EventCounters":null})", {false, false, true}},
        {"null", {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Overwrites what the previous case's counters stored, so each new object starts from its
        // own text.
        DataCache::SaveString(key, c.stored);
        CustomInterstitialShowEvents odd({{"three", 3}});
        std::vector<bool> answers;
        // As many calls as there are expected answers, so a row may be longer to show how counting
        // goes on after a reset.
        for (size_t i = 0; i < c.answers.size(); ++i) answers.push_back(odd.RegisterEvent("three"));
        EXPECT_EQ(answers, c.answers);
    }
}

}  // namespace
