// The ads page, its timers overlay and the paid events page over the ad module after its set-up: the real
// mediation over the Java ad stand-in, or a mediation of the do-nothing units.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "AdsModuleFixture.h"
#include "Tarrow/DebugMenu/DebugMenuOverlay.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/DebugMenuSystemInitializer.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPage.h"
#include "Tarrow/Modules/Advertisement/DebugPages/PaidEventsAggregatorDebugMenu.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"
#include "Tarrow/Modules/Advertisement/Mediation/TimerDebugger.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"

using namespace Tarrow;
using namespace Tarrow::Modules::Advertisement;
using DebugPages::AdsDebugPage;
using DebugPages::PaidEventsAggregatorDebugMenu;
using Tarrow::DebugMenu::Controls::ButtonControl;
using Tarrow::DebugMenu::Controls::TextControl;
using Tarrow::DebugMenu::Controls::ToggleControl;
namespace Units = Mediation::Implementation::Units;

namespace {

// A mediation of the do-nothing units, whose interstitial a test can replace behind the module's back.
class EmptyUnitsMediation : public Mediation::Api::IAdsMediation {
public:
    // The units stay owned by this class and callers get plain pointers, which are null until
    // CreateAdUnitsAsync has run.
    Mediation::Api::AdUnits::IBannerUnit* FooterBanner() const override { return banner.get(); }
    // The same object as the footer banner: one EmptyBanner serves both interfaces.
    Mediation::Api::AdUnits::IMrecUnit* MediumRect() const override { return banner.get(); }
    Mediation::Api::AdUnits::IInterstitialUnit* Interstitial() const override { return interstitial.get(); }
    Mediation::Api::AdUnits::IRewardedUnit* RewardedVideo() const override { return rewarded.get(); }
    // True from the start, without waiting for InitializeAsync.
    bool IsInitialized() const override { return true; }
    std::string MediationName() const override { return "Empty"; }
    std::string AdmobSDKVersion() const override { return "0"; }
    bool IsTestModeEnabled() const override { return testMode; }
    void SetIsTestModeEnabled(bool enabled) override { testMode = enabled; }
    // Counted, so a test can check that the page passes the change on exactly once.
    void UpdateTestDeviceStatus() override { ++testDeviceUpdates; }
    Engine::Task<> InitializeAsync() override { co_return; }
    // The permissions are ignored. Calling this again frees the earlier units, so pointers handed
    // out before would no longer be valid.
    Engine::Task<> CreateAdUnitsAsync(Mediation::Api::AdsPermissions) override {
        banner = std::make_unique<Units::Empty::EmptyBanner>();
        interstitial = std::make_unique<Units::Empty::EmptyInterstitial>();
        rewarded = std::make_unique<Units::Empty::EmptyRewarded>();
        co_return;
    }
    // Keeps the existing units and returns default permissions, so pointers held by the wrappers
    // stay good.
    Engine::Task<Mediation::Api::AdsPermissions> RecreateAdUnitsAsync() override { co_return {}; }
    void Cleanup() override {}
    void OpenAdInspector() override { ++inspectorOpenings; }

    std::unique_ptr<Units::Empty::EmptyBanner> banner;
    // Public so that a test can assign a new unit. The assignment destroys the old one while the
    // module's wrapper still holds its address.
    std::unique_ptr<Units::Empty::EmptyInterstitial> interstitial;
    std::unique_ptr<Units::Empty::EmptyRewarded> rewarded;
    bool testMode = false;
    int testDeviceUpdates = 0;
    int inspectorOpenings = 0;
};

// The usual path of a test is to make the menu, show a page, start the ads and run frames until
// the module is ready, then read rows or press buttons by label. Some tests start the ads before
// showing the page. The helpers work on the page's controls directly, without simulated touches.
class AdsDebugPagesSetUpTest : public AdsModuleFixture {
protected:
    using Menu = Tarrow::DebugMenu::DebugMenuSystem;
    using Page = Tarrow::DebugMenu::DebugMenuPage;

    // Done in the constructor so that the overlay is registered before a test creates a menu or
    // shows the timers.
    AdsDebugPagesSetUpTest() { Tarrow::DebugMenu::DebugMenuOverlay::Register(*assets, nullptr); }

    Menu& MakeMenu() {
        Tarrow::Modules::DebugMenuSystem::DebugMenuSystemInitializer::CreateMenu(*world);
        // One frame passes before the instance is dereferenced.
        Frame();
        return *Menu::Instance();
    }
    template <class T>
    T& ShowPage(Menu& menu) {
        auto* page = menu.CreatePage<T>();
        // Tabs are selected by index, so the new page's position is found by comparing pointers.
        for (size_t i = 0; i < menu.Pages().size(); ++i)
            if (menu.Pages()[i].Get() == page) menu.OnTabSelected(static_cast<int>(i));
        // The page is only brought up to date by the frame that follows, so the content has to be
        // active before it.
        menu.Content->SetActive(true);
        Frame();
        return *page;
    }
    // The row of that kind and label.
    template <class T>
    static T& Row(const Page& page, const std::string& label) {
        // Rows of another kind are skipped even if their label matches, and the first exact match
        // wins. A button and a text row may therefore share a label.
        for (const auto& row : page.Rows())
            if (auto* found = dynamic_cast<T*>(row.Get()); found && found->LabelText->GetText() == label) return *found;
        // Ends the test with the missing label in the message, since the function has no reference
        // to return.
        throw std::runtime_error("no row " + label);
    }
    static std::string Value(const Page& page, const std::string& label) {
        // Calls the row's value function instead of reading the drawn text, so a change is visible
        // at once, without a frame in between.
        return Row<TextControl>(page, label).getValueFunc();
    }
    static void Press(const Page& page, const std::string& label) { Row<ButtonControl>(page, label).Click(); }
    // The common block of the footer, medium-rectangle, interstitial and rewarded tabs.
    static std::string Common(const AdsDebugPage& page, int tab) { return page.Tab(tab)->CommonlyNeededInfo(); }
    // Expected lines are built with DebugValueText, so the tests check names and values without
    // fixing the exact markup.
    static std::string Line(const std::string& name, const FormatArgument& value) {
        std::string line;
        DebugValueText::AppendValue(line, name, value);
        return line;
    }

    // The module set up over the do-nothing units.
    EmptyUnitsMediation& StartOverEmptyUnits() {
        auto made = std::make_unique<EmptyUnitsMediation>();
        // Taken before ownership moves to the module, so the test can still reach the mediation's
        // counters and units.
        EmptyUnitsMediation* mediation = made.get();
        // The factory refers to the local pointer, so it has to run before this function returns.
        // It can hand over the mediation once; a second call would return null.
        StartAds([&made](AdsModule& module) {
            module.SetMediationFactory([&made](auto&&...) -> std::unique_ptr<Mediation::Api::IAdsMediation> {
                return std::move(made);
            });
        });
        // An EXPECT, because the fatal ASSERT macros can only be used in functions that return
        // nothing.
        EXPECT_TRUE(RunUntilReady());
        return *mediation;
    }
};

TEST_F(AdsDebugPagesSetUpTest, CommonBlockFollowsTheUnitsOverTheStandIn) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    StartAds();
    ASSERT_TRUE(RunUntilReady());
    // Set-up is finished but no footer has loaded yet, so the block has two rows, both false.
    EXPECT_EQ(Common(page, 1), DebugColorHelper::Gray(Line("Footer Loaded", false) + Line("Footer Visible", false)))
        << "no info row before the first ad";

    ASSERT_TRUE(RunUntilFooterShows());
    const std::string adapter = *DebugPages::AdsDebugPageCommons::StripNamespace(
        AdsModule::Instance()->Mediation()->FooterBanner()->LatestAdResponseInfo());
    EXPECT_EQ(Common(page, 1), DebugColorHelper::Gray(Line("Footer Loaded", true) +
                                                      Line("Footer info", "Adapter: " + adapter) +
                                                      Line("Footer Visible", true)));
    // The expected name was made with the page's own helper; this checks separately that no
    // package prefix is left in it.
    EXPECT_EQ(adapter.find('.'), std::string::npos) << adapter;
    // Gives the other formats time to load. Tab 2 is the medium rectangle, 3 the interstitial and
    // 4 the rewarded video.
    Run(3);
    EXPECT_NE(Common(page, 3).find(Line("Interstitial Loaded", true)), std::string::npos) << Common(page, 3);
    EXPECT_NE(Common(page, 4).find(Line("RewardedVideo Loaded", true)), std::string::npos) << Common(page, 4);
    EXPECT_NE(Common(page, 2).find(Line("MRec Visible", false)), std::string::npos) << Common(page, 2);
}

TEST_F(AdsDebugPagesSetUpTest, MovedTwiceUpTheCustomShowCentresTheMrecTwentyPixelsFromTheBottom) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    StartAds();
    ASSERT_TRUE(RunUntilReady());
    Run(3);
    ASSERT_TRUE(AdsModule::Instance()->Mediation()->MediumRect()->IsLoaded());
    // Switches the page to the rows of tab 2, because Row and Press search only the rows that the
    // page has at the moment.
    page.PopulateAndRecreateButtons(*page.Mrec(), 2);
    Press(page, "Move mrec up");
    Press(page, "Move mrec up");
    Press(page, "Show mrec at custom x,y");
    Frame();
    // Two presses give y 20, and x is untouched.
    EXPECT_EQ(Row<TextControl>(page, "Mrec Tests").ValueText->GetText(), "x: 0 y: 20");
    EXPECT_TRUE(AdsModule::Instance()->IsMrecVisible());
    // The ad's centre on the test position, y counted from the bottom of the screen.
    std::optional<Platform::Android::DesktopAdMediation::BannerView> mrec;
    // Looks up the medium rectangle by its unit id, since the footer can be among the visible
    // banners too.
    for (const auto& banner : android.AdMediation().VisibleBanners())
        if (banner.AdUnitId == MrecUnit) mrec = banner;
    // Both optionals are checked first, because the lines below dereference them.
    ASSERT_TRUE(mrec && mrec->Position);
    // The position is the ad's left edge, so a centre at 0 puts half of the ad off the screen: an
    // ad 600 pixels wide would start at -300.
    EXPECT_EQ(static_cast<float>(mrec->Position->first) + mrec->WidthPixels / 2, 0);
    // Android counts y from the top and the page from the bottom. On a screen 2000 pixels high, an
    // ad 500 high would have its top at 1730 and its centre at 1980, which is 20 from the bottom.
    EXPECT_EQ(static_cast<float>(profile->ScreenHeight) - (static_cast<float>(mrec->Position->second) + mrec->HeightPixels / 2), 20);
}

TEST_F(AdsDebugPagesSetUpTest, TimersOverlayShowsTheEmptyInterstitialAndNeverReadsAReplacedUnit) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    EmptyUnitsMediation& mediation = StartOverEmptyUnits();
    // Only switches the overlay on; its text is read after the next frame.
    page.General()->SetTimersShown(true);
    Frame();
    const auto& text = page.General()->Timers()->OverlayText();
    // The do-nothing unit never requests an ad, so each time reads Never, the state is None and
    // the retry timer is idle.
    const std::string interstitialBlock =
        "<b>EmptyInterstitial</b>\nLast Load request: Never\nLast Loaded: Never\nLast Failed: Never\n"
        "Loading State: None\n" + DebugColorHelper::White("TryAgainTimer is Idle") + "\n\n";
    EXPECT_NE(text.find(interstitialBlock), std::string::npos) << text;
    EXPECT_NE(text.find("<b>EmptyRewarded</b>"), std::string::npos) << text;
    EXPECT_EQ(text.find("EmptyBanner"), std::string::npos) << "only real banner units have timers to show";

    // A unit gone without a reinitialisation (a set-up that broke half-way): the wrapper still points at it.
    mediation.interstitial = std::make_unique<Units::Empty::EmptyInterstitial>();
    // The wrapper's address no longer matches the unit that the mediation returns, so the overlay
    // has to drop the whole block in this frame.
    Frame();
    EXPECT_EQ(page.General()->Timers()->OverlayText().find("EmptyInterstitial"), std::string::npos)
        << "the freed unit is not read";
    // The rewarded unit was not replaced, so one stale wrapper must not hide the others.
    EXPECT_NE(page.General()->Timers()->OverlayText().find("<b>EmptyRewarded</b>"), std::string::npos);
    // Pointed at the new unit, the overlay finds it again.
    AdsModule::Interstitial()->Initialize(mediation.interstitial.get(), nullptr, AdsModule::Instance()->Config(),
                                          AdsModule::Instance()->AdsUi());
    Frame();
    // The replacement has not been asked to load either, so its block has exactly the same text as
    // the first one.
    EXPECT_NE(page.General()->Timers()->OverlayText().find(interstitialBlock), std::string::npos);
}

TEST_F(AdsDebugPagesSetUpTest, GeneralTabDrivesTheMediationAndTheBlocker) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    EmptyUnitsMediation& mediation = StartOverEmptyUnits();
    Frame();
    EXPECT_EQ(Value(page, "Test device enabled:"), "False");
    // One press has to do two things: flip the mediation's test mode and have it update the test
    // device status.
    Press(page, "Switch test device status");
    EXPECT_EQ(Value(page, "Test device enabled:"), "True");
    EXPECT_EQ(mediation.testDeviceUpdates, 1);
    Press(page, "Open An Inspector");
    EXPECT_EQ(mediation.inspectorOpenings, 1);
    const std::string info = page.General()->GetInfo();
    // The do-nothing mediation's name and version must appear directly above the adapters heading,
    // in this order.
    EXPECT_NE(info.find(Line("Mediation", "Empty") + Line("Admob", "0") + "Adapters Status\n"), std::string::npos) << info;
    // 0.8 is the default probability for a new game in the remote record.
    EXPECT_NE(Value(page, "Configs").find("NewGame: 0.8\n"), std::string::npos) << Value(page, "Configs");

    // Checked before use, because the toggle's effect is read from the blocker itself and not from
    // the page.
    auto* blocker = AdsModule::Instance()->AdsUi()->BlockerActivatorComponent();
    ASSERT_NE(blocker, nullptr);
    Row<ToggleControl>(page, "Fullscreen blocker visible").Toggle->SetIsOn(true);
    EXPECT_TRUE(blocker->IsVisible());
    Frame();
    // Rebuilding the rows makes a new toggle, which can only be on if it takes its first state
    // from the blocker.
    page.PopulateAndRecreateButtons(*page.General(), 0);
    EXPECT_TRUE(Row<ToggleControl>(page, "Fullscreen blocker visible").Toggle->IsOn()) << "starts at the blocker's state";
}

TEST_F(AdsDebugPagesSetUpTest, RewardedShowsFromThePageLogEachStepAndTheForcedOneIsOnDemand) {
    // Set before StartAds, so that the fast rewarded id is there when the module resolves its
    // configuration.
    declination->Android.AndroidFastRewardedVideoAdUnit = "fast-unit";
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    StartAds();
    ASSERT_TRUE(RunUntilReady());
    Run(3);
    page.PopulateAndRecreateButtons(*page.Rewarded(), 4);
    EXPECT_EQ(Value(page, "Current Ad Unit Ids"), "<b>ID of Rewarded</b> " + std::string(RewardedUnit) +
                                                      "\n<b>ID of Fast Rewarded</b> fast-unit");
    // The result is dropped on purpose: lines logged during set-up are taken out, so the next call
    // returns those from the button press onwards.
    InfoLines();
    Press(page, "Show Rewarded");
    // Long enough for the ad to be shown, rewarded and closed, as the last expected line is the
    // one about closing.
    Run(6);
    const auto shown = InfoLines();
    // Whole lines are compared, but not their order, and other log lines in between do no harm.
    for (const char* line : {"Reward User from Normal rewarded", "Should reward the user", "Normal rewarded ad closed"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;

    // Counted after the normal show has run its course, so that the rise checked below is measured
    // from just before the forced request.
    const int fastMade = android.AdMediation().ObjectsMade(Platform::Android::DesktopAdMediation::kRewardedClass);
    Press(page, "Force Show FastRewarded");
    Run(6);
    const auto forced = InfoLines();
    EXPECT_NE(std::find(forced.begin(), forced.end(), "Fast rewarded ad was requested"), forced.end());
    EXPECT_NE(std::find(forced.begin(), forced.end(), "Reward User from Fast rewarded"), forced.end());
    EXPECT_GT(android.AdMediation().ObjectsMade(Platform::Android::DesktopAdMediation::kRewardedClass), fastMade)
        << "an on-demand ad although a regular one is loaded";
}

TEST_F(AdsDebugPagesSetUpTest, PaidEventsPageReadsTheAggregatorAndForcesItsSummary) {
    Menu& menu = MakeMenu();
    StartAds();
    ASSERT_TRUE(RunUntilReady());
    auto& page = ShowPage<PaidEventsAggregatorDebugMenu>(menu);
    // The amounts are in micros, a millionth of the currency unit, so 100000 is shown as 0.10
    // dollars.
    EXPECT_EQ(Value(page, "Threshold"), "100000 ($0.10)");
    auto* aggregator = page.Aggregator();
    ASSERT_NE(aggregator, nullptr);
    // The button's state is refreshed once per frame, so one has to pass before it is read.
    Frame();
    EXPECT_FALSE(page.ForceSendButton()->Button->Interactable()) << "nothing to send";

    // 40000 micros are 0.04 dollars, below the threshold, so the amount stays in the aggregator
    // and the button has something to send.
    aggregator->AggregateEvent(40000, "Interstitial", "com.ads.AdMobAdapter");
    Frame();
    EXPECT_TRUE(page.ForceSendButton()->Button->Interactable());
    EXPECT_NE(Value(page, "Data").find("\"TotalMicros\": 40000"), std::string::npos) << Value(page, "Data");
    // Sends although the threshold was not reached, and the stored total drops to 0 at once.
    Press(page, "Force Send Event");
    EXPECT_EQ(aggregator->Data().TotalMicros, 0);
    EXPECT_TRUE(page.ForceSendButton()->Button->Interactable()) << "until the next frame";
    Frame();
    EXPECT_FALSE(page.ForceSendButton()->Button->Interactable());
    // After sending, the data equals a newly made record in full, not only in its total.
    EXPECT_EQ(Value(page, "Data"), DataCache::Serialize(Revenue::PaidEventsAggregator::PaidData{}, true));

    // New data is needed first, because the summary just sent left nothing to clear. The result is
    // read from the aggregator directly, so no frame is needed.
    aggregator->AggregateEvent(5000, "Banner", "x");
    Press(page, "Clear Data");
    EXPECT_EQ(aggregator->Data().TotalMicros, 0);
}

}  // namespace
