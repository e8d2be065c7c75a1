// The footer banner and the medium rectangle over the Java stand-in, on the manual clock.

#include <optional>
#include <utility>

#include "AdUnitsFixture.h"
#include "LogSearch.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMrec.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/QvAdTypeMap.h"

using namespace Tarrow::Modules::Advertisement::Mediation::Implementation;
using Tarrow::Modules::Advertisement::Common::TimerState;
using Units::LoadingState;

namespace {

using Outcome = Platform::Android::DesktopAdMediation::LoadOutcome;

// One step of a banner script; each check compares the unit as it is at that point.
struct Step {
    // Only the field that belongs to the kind is read: Seconds for Wait, Count for Loads, Loading
    // for State, Timer for Refresh. The others keep their defaults.
    enum Kind { Show, Hide, Wait, Loads, State, Refresh };
    Kind What;
    double Seconds = 0;
    int Count = 0;
    LoadingState Loading = LoadingState::None;
    TimerState Timer = TimerState::Idle;
};
// These helpers fill Step by position, so the zeros are placeholders for the fields before the one
// that matters. Reordering the fields of Step would silently break them.
Step Show() { return {Step::Show}; }
Step Hide() { return {Step::Hide}; }
Step Wait(double seconds) { return {Step::Wait, seconds}; }
Step Loads(int count) { return {Step::Loads, 0, count}; }
Step StateIs(LoadingState state) { return {Step::State, 0, 0, state}; }
Step RefreshIs(TimerState state) { return {Step::Refresh, 0, 0, LoadingState::None, state}; }

// Outcomes are queued before the unit is built and are used up in order, one for each load
// request.
struct Script {
    const char* What;
    std::vector<Outcome> Outcomes;
    std::vector<Step> Steps;
};

class BannerUnitsTest : public AdUnitsFixture {
protected:
    // The unit owns its client and sends its first request on construction, without a LoadAd call.
    // Queue the outcome before calling this, or the first load will not use it.
    std::unique_ptr<Units::AdmobFooter> MakeFooter() {
        return std::make_unique<Units::AdmobFooter>(std::make_unique<Clients::QVAdmobFooter>("footer"), sender, 0, 0);
    }
    std::unique_ptr<Units::AdmobMrec> MakeMrec() {
        return std::make_unique<Units::AdmobMrec>(std::make_unique<Clients::QVAdmobMrec>("mrec"), sender, 0, 0);
    }

    // A template because the footer and the medium rectangle are separate types that share these
    // method names. The trace gives the script and the step index, counted from 0, since a failing
    // check in here would otherwise point at the same line for all scripts.
    template <class Unit>
    void Play(const Script& script, Unit& unit, const char* className) {
        for (size_t i = 0; i < script.Steps.size(); ++i) {
            const Step& step = script.Steps[i];
            SCOPED_TRACE(std::string(script.What) + ", step " + std::to_string(i));
            switch (step.What) {
                case Step::Show: unit.SetVisibility(true); break;
                case Step::Hide: unit.SetVisibility(false); break;
                case Step::Wait: Run(step.Seconds); break;
                // The count is the total since the journal was last cleared, not since the
                // previous step. Repeating Loads(1) after a wait therefore states that nothing was
                // requested meanwhile.
                case Step::Loads: EXPECT_EQ(JavaCalls(className, "Load"), static_cast<size_t>(step.Count)); break;
                case Step::State: EXPECT_EQ(unit.LoadingState(), step.Loading); break;
                case Step::Refresh:
                    // Needed before the dereference, because the medium rectangle has no refresh
                    // timer; RefreshIs belongs in footer scripts only. A failure leaves Play and
                    // skips the remaining steps.
                    ASSERT_NE(unit.RefreshTimer(), nullptr);
                    EXPECT_EQ(unit.RefreshTimer()->State(), step.Timer);
                    break;
            }
        }
    }
};

}  // namespace

TEST_F(BannerUnitsTest, TheFooterRefreshesAfterTwentySecondsOfVisibleTimeAndRetriesTenSecondsAfterAFailure) {
    // Waits are placed just before and just after a deadline. In the first script 15 + 4.8 = 19.8
    // visible seconds bring no request and 0.4 more, 20.2, bring the second one; the hidden minute
    // does not count. In the second, the failure comes about 21 s after the show, so 0.2 + 9.7 =
    // 9.9 s later there is still no retry, and at 10.5 s there is.
    const std::vector<Script> scripts{
        {"shown 15 s, hidden a minute, shown again: the next request after 5 more seconds",
         {Outcome::Fill(1)},
         {Wait(1.5), StateIs(LoadingState::Loaded), RefreshIs(TimerState::Idle), Show(), RefreshIs(TimerState::Running),
          Wait(15), Hide(), RefreshIs(TimerState::Paused), Wait(60), Loads(1), Show(), Wait(4.8), Loads(1), Wait(0.4),
          Loads(2), StateIs(LoadingState::Requested)}},
        {"a failure while shown stops the refresh; the retry comes 10 s later and a show starts no refresh",
         {Outcome::Fill(1), Outcome::Fail("No fill", 1)},
         {Wait(1.5), Show(), Wait(20.2), Loads(2), Wait(1), StateIs(LoadingState::Failed),
          RefreshIs(TimerState::Idle), Hide(), Show(), RefreshIs(TimerState::Idle), Wait(9.7), Loads(2), Wait(0.6),
          Loads(3), StateIs(LoadingState::Requested)}},
        {"a show while the first request is pending starts no refresh until the ad arrives",
         {Outcome::Fill(3)},
         {Wait(0.5), Show(), RefreshIs(TimerState::Idle), Wait(2.6), StateIs(LoadingState::Loaded),
          RefreshIs(TimerState::Running), Wait(19.5), Loads(1), Wait(0.7), Loads(2)}},
        {"a fresh ad seen while shown restarts the countdown from its full 20 s",
         {Outcome::Fill(1), Outcome::Fill(2)},
         {Wait(1.5), Show(), Wait(20.2), Loads(2), Wait(2), StateIs(LoadingState::Loaded), Wait(19.5), Loads(2),
          Wait(0.6), Loads(3)}},
    };
    for (const auto& script : scripts) {
        // Loads counts from the start of each script, so calls made by the previous footer must be
        // gone before the next one is built.
        Platform::Android::AndroidBridge::Instance().ClearJournal();
        for (const auto& outcome : script.Outcomes) ads().QueueLoad("footer", outcome);
        auto footer = MakeFooter();
        Play(script, *footer, Ads::kFooterClass);
        // Destroying the unit stops its timers, so a pending refresh or retry cannot add a request
        // to the next script.
        footer->DestroyAdUnit();
    }
}

TEST_F(BannerUnitsTest, HidingTheFooterLogsThePausedRefreshWithTheSecondsLeft) {
    ads().QueueLoad("footer", Outcome::Fill(1));
    auto footer = MakeFooter();
    Run(1.5);
    footer->SetVisibility(true);
    Run(15);
    // InfoLines hands over the lines gathered since its last call, so this call throws away the
    // load and show lines and leaves only what hiding writes.
    InfoLines();
    footer->SetVisibility(false);
    const auto lines = InfoLines();
    ASSERT_FALSE(lines.empty());
    const std::string prefix = "AdmobBanner: PAUSED Refresh Timer (";
    // rfind with position 0 can match only at the start of the line, so this is a prefix check.
    ASSERT_EQ(lines.back().rfind(prefix, 0), 0u) << lines.back();
    // 20 s minus 15 s visible leaves 5. stod reads the number and stops at the "s)" behind it; the
    // tolerance allows for the steps of the clock.
    EXPECT_NEAR(std::stod(lines.back().substr(prefix.size())), 5.0, 0.2) << lines.back();
    EXPECT_EQ(lines.back().substr(lines.back().size() - 2), "s)");
    footer->SetVisibility(false);
    EXPECT_TRUE(InfoLines().empty()) << "a paused countdown is not paused again";
}

// An impression needs both visibility and a loaded ad, and whichever comes second triggers the
// count. SetVisibility answers true only when it changes something, so the repeated show returns
// false and adds nothing.
TEST_F(BannerUnitsTest, AShowImpressionIsCountedOnceAndOnlyWithAnAdOnScreen) {
    ads().QueueLoad("footer", Outcome::Fill(2));
    auto footer = MakeFooter();
    const int before = Hub().ImpressionBanner;
    EXPECT_TRUE(footer->SetVisibility(true));
    EXPECT_EQ(Hub().ImpressionBanner, before) << "visible, but nothing loaded yet";
    Run(2.5);
    EXPECT_EQ(Hub().ImpressionBanner, before + 1) << "counted when the ad arrived on screen";
    EXPECT_FALSE(footer->SetVisibility(true));
    EXPECT_EQ(Hub().ImpressionBanner, before + 1);
    EXPECT_EQ(AdAnalytics(), std::vector<std::string>{"banner show"});

    // Hidden before its first ad: nothing to count then.
    ads().QueueLoad("mrec", Outcome::Fill(2));
    auto mrec = MakeMrec();
    const int mrecBefore = Hub().ImpressionMrec;
    mrec->SetVisibility(true);
    // The ad arrives 2 s after the request, when the unit is hidden again. The impression is not
    // lost but postponed: the next show finds a loaded ad and counts it.
    mrec->SetVisibility(false);
    Run(2.5);
    EXPECT_EQ(Hub().ImpressionMrec, mrecBefore);
    mrec->SetVisibility(true);
    EXPECT_EQ(Hub().ImpressionMrec, mrecBefore + 1);
}

TEST_F(BannerUnitsTest, TheMediumRectangleReloadsOnHidingOnlyWithAnAdOlderThanAMinuteAndNoRequestPending) {
    // The ad arrives about 1 s in, so the scripts wait 1.05 s and then 59 or 61: an age of roughly
    // 59 s keeps the ad, 61 s replaces it. A unit that never loaded counts as outdated too, unless
    // a request is pending. In the fourth script the retry would fall due 10 s after the failure
    // at 0.5 s; waiting 12 s shows that the request made on hiding cancelled it.
    const std::vector<Script> scripts{
        {"hidden 59 s after its load", {Outcome::Fill(1)}, {Wait(1.05), Show(), Wait(59), Hide(), Loads(1)}},
        {"hidden 61 s after its load",
         {Outcome::Fill(1)},
         {Wait(1.05), Show(), Wait(61), Hide(), Loads(2), StateIs(LoadingState::Requested)}},
        {"never loaded, its request pending", {Outcome::NoAnswer()}, {Show(), Wait(1), Hide(), Loads(1)}},
        {"never loaded, its retry pending: requests at once, the retry is dropped",
         {Outcome::Fail("No fill", 0.5), Outcome::NoAnswer()},
         {Wait(1), StateIs(LoadingState::Failed), Show(), Hide(), Loads(2), Wait(12), Loads(2)}},
        {"an old ad hidden while a request is pending", {Outcome::Fill(1), Outcome::NoAnswer()},
         {Wait(1.05), Show(), Wait(61), Hide(), Loads(2), Show(), Hide(), Loads(2)}},
    };
    for (const auto& script : scripts) {
        Platform::Android::AndroidBridge::Instance().ClearJournal();
        for (const auto& outcome : script.Outcomes) ads().QueueLoad("mrec", outcome);
        auto mrec = MakeMrec();
        Play(script, *mrec, Ads::kMrecClass);
        mrec->DestroyAdUnit();
    }
}

// The second ad reports 320 by 100 dp, but the size stays that of the first, 300 by 250 dp, or 600
// by 500 pixels at two pixels per dp. LoadingState describes the latest request, while IsLoaded
// stays true once an ad has arrived, so the two may disagree after a failure.
TEST_F(BannerUnitsTest, SizesAreCachedAtTheFirstLoadAndIsLoadedOutlivesALaterFailure) {
    Outcome first = Outcome::Fill(1);
    first.WidthDp = 300;
    first.HeightDp = 250;
    Outcome second = Outcome::Fill(1);
    second.WidthDp = 320;
    second.HeightDp = 100;
    ads().QueueLoad("mrec", first);
    ads().QueueLoad("mrec", second);
    ads().QueueLoad("mrec", Outcome::Fail("No fill", 1));
    auto mrec = MakeMrec();
    EXPECT_EQ(mrec->AdSizeInPixels().Width, 0);
    Run(1.5);
    const auto pixels = mrec->AdSizeInPixels();
    EXPECT_FLOAT_EQ(pixels.Width, 600);
    EXPECT_FLOAT_EQ(pixels.Height, 500);
    EXPECT_FLOAT_EQ(mrec->AdSizeInDp().Width, 300);
    EXPECT_FLOAT_EQ(mrec->AdSizeInDp().Height, 250);
    mrec->LoadAd();
    Run(1.5);
    mrec->LoadAd();
    Run(1.5);
    EXPECT_EQ(mrec->LoadingState(), LoadingState::Failed);
    EXPECT_TRUE(mrec->IsLoaded());
    EXPECT_FLOAT_EQ(mrec->AdSizeInPixels().Width, 600);
    EXPECT_FLOAT_EQ(mrec->AdSizeInDp().Height, 250);

    // Placed by its centre, then by its corner, then by a share of the free screen.
    auto lastPosition = [] {
        const auto calls = Platform::Android::AndroidBridge::Instance().CallsTo(Ads::kMrecClass, "SetPosition");
        EXPECT_FALSE(calls.empty());
        // An ASSERT macro cannot be used in a lambda that returns a value, so the empty case is
        // reported above and a dummy pair avoids calling back() on an empty list.
        if (calls.empty()) return std::pair{0, 0};
        return std::pair{std::get<std::int32_t>(calls.back().Arguments[0]),
                         std::get<std::int32_t>(calls.back().Arguments[1])};
    };
    // The centre form moves the point by half of the 600 by 500 pixel size: 500 - 300 = 200 and
    // 800 - 250 = 550. The corner form passes the values on unchanged.
    mrec->SetPosition(500, 800, true);
    EXPECT_EQ(lastPosition(), (std::pair{200, 550}));
    mrec->SetPosition(500, 800, false);
    EXPECT_EQ(lastPosition(), (std::pair{500, 800}));
    profile->ScreenWidth = 1080;
    profile->ScreenHeight = 1920;
    // The share applies to the space the ad leaves free: 1080 - 600 = 480 and 1920 - 500 = 1420
    // pixels, which is 240 by 710 dp. Half of that is 120 and 355, and the full width share below
    // gives 240.
    mrec->SetPositionBasedOnPercentage(0.5f, 0.5f);
    EXPECT_EQ(lastPosition(), (std::pair{120, 355}));
    EXPECT_TRUE(mrec->ShowMediumRectWithPercentageOfScreen(1, 0));
    EXPECT_TRUE(mrec->CurrentlyVisible());
    EXPECT_EQ(lastPosition(), (std::pair{240, 0}));
}

TEST_F(BannerUnitsTest, APositionBeforeTheFirstLoadIsNotCorrected) {
    ads().QueueLoad("mrec", Outcome::NoAnswer());
    auto mrec = MakeMrec();
    // The centre correction relies on the size cached at the first load. With no answer yet that
    // size is zero, so the point goes to Java as given.
    mrec->SetPosition(500, 800, true);
    const auto calls = Platform::Android::AndroidBridge::Instance().CallsTo(Ads::kMrecClass, "SetPosition");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(calls[0].Arguments[0]), 500);
    EXPECT_EQ(std::get<std::int32_t>(calls[0].Arguments[1]), 800);
}

TEST_F(BannerUnitsTest, TheLoadLinesNameTheKindAndTheRetryTime) {
    ads().QueueLoad("footer", Outcome::Fill(1));
    ads().QueueLoad("mrec", Outcome::Fail("Network error", 1));
    auto footer = MakeFooter();
    auto mrec = MakeMrec();
    // Drops whatever building the two units logged, so the search below sees only lines from the
    // loads.
    InfoLines();
    Run(1.5);
    const auto lines = InfoLines();
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Banner: RECEIVED from (com.google.ads.mediation.admob.AdMobAdapter)"));
    EXPECT_TRUE(has("MediumRect: NO FILL (Network error). Try again in 10s"));
    EXPECT_EQ(footer->RefreshTimer()->Name(), "AdmobFooter_RefreshTimer");
    EXPECT_EQ(footer->TryAgainTimer()->Name(), "AdmobFooter_TryAgainTimer");
    EXPECT_EQ(mrec->RefreshTimer(), nullptr);
    EXPECT_EQ(mrec->TryAgainTimer()->Name(), "AdmobMrec_TryAgainTimer");
}

TEST_F(BannerUnitsTest, APaidEventReportsTheRevenueKindAndReachesTheHub) {
    Outcome paid = Outcome::Fill(1);
    paid.Paid = Ads::PaidEvent{2, 4200, "USD"};
    ads().QueueLoad("mrec", paid);
    auto mrec = MakeMrec();
    std::vector<std::string> hub;
    // The listener is a named object because Unsubscribe needs the same one again. It captures the
    // local hub vector by reference and must leave the shared event before the test returns.
    Tarrow::Event<Tarrow::QVAdType, std::int64_t, const std::string&, const std::string&>::Listener listener(
        [&](Tarrow::QVAdType type, std::int64_t value, const std::string& currency, const std::string& adapter) {
            hub.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(value) + " " + currency + " " +
                          adapter);
        });
    Hub().OnAdPaidEvent.Subscribe(listener);
    Run(1.5);
    Hub().OnAdPaidEvent.Unsubscribe(listener);
    EXPECT_EQ(hub, std::vector<std::string>{"2 4200 USD com.google.ads.mediation.admob.AdMobAdapter"});
    const auto revenue = Platform::Sdk::SdkRecorder::Instance().Calls("firebase_analytics", "LogEvent");
    // Other analytics events may be recorded as well, so only "ad_revenue" is looked at. Its
    // argument 0 is the event name and argument 10 the ad kind; a change in the order of the
    // arguments breaks this check.
    bool sent = false;
    for (const auto& call : revenue)
        if (std::get<std::string>(call.Arguments[0]) == "ad_revenue")
            sent = std::get<std::string>(call.Arguments[10]) == "medium_rect";
    EXPECT_TRUE(sent) << "the revenue type of the medium rectangle";
    EXPECT_EQ(Units::QvAdTypeMap::Of(AdvertisementType::Banner).Text, "banner");
    // A kind without an entry throws instead of falling back to some default text, so a new banner
    // kind has to be added to the map.
    EXPECT_THROW(Units::QvAdTypeMap::Of(AdvertisementType::Interstitial), std::out_of_range);
}

TEST_F(BannerUnitsTest, AfterDestroyNoTimerFiresAndEveryOperationAnswersEmpty) {
    ads().QueueLoad("footer", Outcome::Fail("No fill", 0.5));
    auto footer = MakeFooter();
    Run(1);
    // The test is only meaningful with a retry pending at the moment of destruction. The failure
    // came at 0.5 s, so the 15 s run below goes well past the 10 s delay.
    ASSERT_TRUE(footer->TryAgainTimer()->IsRunning());
    footer->DestroyAdUnit();
    EXPECT_EQ(ads().LiveObjects(Ads::kFooterClass), 0);
    // Cleared after the destroy, because destroying makes Java calls of its own and the final
    // check expects none.
    Platform::Android::AndroidBridge::Instance().ClearJournal();
    Run(15);
    EXPECT_EQ(footer->AdUnitId(), "");
    EXPECT_EQ(footer->LatestAdResponseInfo(), "");
    EXPECT_FALSE(footer->SetVisibility(true));
    footer->LoadAd();
    footer->SetPositionToTop();
    footer->ResumeTimer();
    // A second destroy finds the client already dropped and must do nothing.
    footer->DestroyAdUnit();
    EXPECT_EQ(JavaCalls(Ads::kFooterClass, ""), 0u) << "nothing reaches the dropped client";
}

TEST_F(BannerUnitsTest, AReleasedUnitTakesItsBannerAlongAndIgnoresACallbackOnItsWay) {
    ads().QueueLoad("footer", Outcome::Fill(1));
    auto footer = MakeFooter();
    Run(1.5);
    footer->SetVisibility(true);
    ads().Click("footer");
    // Waits until the Java side has handed the click over. Its delivery to the unit still needs a
    // Run, so resetting the footer now puts the release exactly between the two.
    android.CallbackThread().WaitIdle();
    footer.reset();
    EXPECT_TRUE(ads().VisibleBanners().empty());
    EXPECT_EQ(ads().LiveObjects(Ads::kFooterClass), 0);
    // Takes out the entry written by the earlier show, so anything found after the Run could only
    // come from the click.
    AdAnalytics();
    Run(0.2);
    EXPECT_TRUE(AdAnalytics().empty()) << "the click reached no unit";
}
