// The ads page, the paid events page and the tracking-prompt page in a debug menu on the manual clock,
// over the ad module before its set-up has made a mediation.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ServicePagesFixture.h"
#include "Tarrow/DebugMenu/Controls/ToggleControl.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPage.h"
#include "Tarrow/Modules/Advertisement/DebugPages/PaidEventsAggregatorDebugMenu.h"
#include "Tarrow/Modules/Advertisement/Mediation/TimerDebugger.h"
#include "Tarrow/Modules/Att/AttDebugMenu.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"

using namespace Tarrow;
using namespace Tarrow::Modules::Advertisement;
using DebugPages::AdsDebugPage;
using DebugPages::AdsDebugPageCommons;
using DebugPages::PaidEventsAggregatorDebugMenu;
using Mediation::TimerDebugger;
using Mediation::Implementation::Units::LoadingState;
using Tarrow::DebugMenu::Controls::ToggleControl;

namespace {

// A test makes a menu, shows one page in it and then works the rows as a user would: it reads a
// text row through its value function, clicks buttons and sets toggles. The tests that switch tabs
// by a button run a frame before they look at the new tab, and they look rows up again by label
// instead of keeping them. The visibility bans are static and shared by the tests, so the
// destructor empties them. Unless a test calls Ads::CreateInstance, the pages run with no ad
// module at all.
class AdsDebugPagesTest : public ServicePagesFixture {
protected:
    ~AdsDebugPagesTest() override { Common::AdVisibilityBanManager::Reset(); }

    // The texts of the long-text rows without a name: the common block, footer to rewarded.
    static std::vector<std::string> CommonBlock(const Page& page) {
        std::vector<std::string> texts;
        // The cast gives null for buttons and toggles, which are skipped. The limit of four keeps
        // later unnamed texts of the tab out of the result. A page with fewer such rows gives a
        // shorter vector, so the comparison with four entries fails cleanly.
        for (const auto& row : page.Rows())
            if (auto* text = dynamic_cast<TextControl*>(row.Get()); text && text->LabelText->GetText().empty() &&
                                                                    text->getValueFunc && texts.size() < 4)
                texts.push_back(text->getValueFunc());
        return texts;
    }
    // Calls the row's value function directly, so the answer is computed now and does not depend
    // on when the row last refreshed its text.
    static std::string Value(const Page& page, const std::string& label) { return Text(page, label).getValueFunc(); }
    // Finds a toggle by its exact label. A missing one throws, so the test fails with the label in
    // the message and no null is dereferenced. The reference points into the page's rows, so fetch
    // it again after a tab switch.
    static ToggleControl& Toggle(const Page& page, const std::string& label) {
        for (const auto& row : page.Rows())
            if (auto* toggle = dynamic_cast<ToggleControl*>(row.Get()); toggle && toggle->LabelText->GetText() == label)
                return *toggle;
        throw std::runtime_error("no toggle " + label);
    }
    static std::string Gray(const std::string& text) { return DebugColorHelper::Gray(text); }
};

TEST_F(AdsDebugPagesTest, AttPageSaysItIsNotSupportedOnAndroid) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Modules::Att::AttDebugMenu>(menu);
    // Asserted, not merely expected, because the next check reads row 0.
    ASSERT_EQ(page.Rows().size(), 1u);
    EXPECT_EQ(Row<TextControl>(page, 0).LabelText->GetText(), "ATT not supported on Android");
    EXPECT_FALSE(page.IsAvailableInProduction());
}

// One page is kept open while the module comes into being. The texts change without a rebuild,
// which shows that the value functions look the module up at each read. There are two steps: no
// instance, then an instance whose mediation is missing.
TEST_F(AdsDebugPagesTest, CommonBlockNamesWhatIsMissingBeforeTheSetUp) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    EXPECT_EQ(CommonBlock(page), std::vector<std::string>(4, Gray("STATUS: Ads module not instantiated")));
    EXPECT_EQ(page.General()->GetInfo(), Gray("STATUS: Ads module not instantiated"));

    Ads::CreateInstance();
    EXPECT_EQ(CommonBlock(page), std::vector<std::string>(4, Gray("STATUS: Mediation not initialized")));
    EXPECT_EQ(page.General()->GetInfo(), Gray("STATUS: Mediation not initialized"));
    EXPECT_EQ(Refreshed(Text(page, "")), Gray("STATUS: Mediation not initialized"))
        << "the footer's row itself re-reads its value";
    // This row reads as empty without a mediation, unlike the common block, which puts a status
    // text there.
    EXPECT_EQ(Value(page, "Test device enabled:"), "");
    // Every button with nothing to drive does nothing.
    for (const char* name : {"Open An Inspector", "Switch test device status"}) Button(page, name).Click();
    Toggle(page, "Fullscreen blocker visible").Toggle->SetIsOn(true);
}

TEST_F(AdsDebugPagesTest, TabButtonsShowTheCurrentTabGreenAndInactive) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    // Looks the button up at each call, because the checks run on both sides of a tab switch.
    auto interactable = [&page](const char* name) { return Button(page, name).Button->Interactable(); };
    EXPECT_FALSE(interactable("Show General Ads Data"));
    EXPECT_TRUE(interactable("Show Footer Data"));

    // The click alone is not enough: the new tab's buttons are checked after the frame that
    // follows.
    Button(page, "Show Footer Data").Click();
    Frame();
    EXPECT_TRUE(interactable("Show General Ads Data"));
    EXPECT_FALSE(interactable("Show Footer Data"));
    // The current tab's button is the one that cannot be pressed, so its disabled colour is what
    // marks it. Each tab button carries that colour, since any of them can become the current one.
    for (const char* name : AdsDebugPage::TabButtonNames)
        EXPECT_EQ(Button(page, name).Button->DisabledColor(), AdsDebugPage::CurrentTabColor) << name;
    Text(page, DebugColorHelper::Blue("Showing Data For: Footer"));
    EXPECT_EQ(page.DualButtonContainerCount(), 2u + 2u) << "two tab pairs and the footer's two pairs";
}

TEST_F(AdsDebugPagesTest, TheMrecTestPositionSurvivesTabSwitchesAndFollowsTheMoves) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    Button(page, "Show Mrec Data").Click();
    Frame();
    // Each move is 10 units. Two moves up give y = 10 + 10 = 20, and right followed by left gives
    // x = 10 - 10 = 0, so the row must read "x: 0 y: 20".
    Button(page, "Move mrec up").Click();
    Button(page, "Move mrec up").Click();
    Button(page, "Move mrec right").Click();
    Button(page, "Move mrec left").Click();
    Frame();
    EXPECT_EQ(Text(page, "Mrec Tests").ValueText->GetText(), "x: 0 y: 20");

    // Leaving the tab and coming back builds its rows again, so the position has to be kept
    // somewhere other than in the rows. The move down afterwards starts from the kept 20 and gives
    // 10.
    Button(page, "Show Footer Data").Click();
    Frame();
    Button(page, "Show Mrec Data").Click();
    Frame();
    EXPECT_EQ(Text(page, "Mrec Tests").ValueText->GetText(), "x: 0 y: 20");
    Button(page, "Move mrec down").Click();
    Frame();
    EXPECT_EQ(Text(page, "Mrec Tests").ValueText->GetText(), "x: 0 y: 10");
    // No module: the show does nothing.
    Button(page, "Show mrec at custom x,y").Click();
    Button(page, "Show mrec on middle of screen with pixels").Click();
}

TEST_F(AdsDebugPagesTest, HidingThePageTurnsTheMenusMrecPlaceholderOff) {
    Menu& menu = MakeMenu();
    ShowPage<AdsDebugPage>(menu);
    // The placeholder belongs to the menu, not to the page, so it would stay on screen over other
    // tabs if the page did not switch it off when hidden.
    menu.MrecPlaceholder->SetActive(true);
    menu.OnTabSelected(TabIndex(menu, "Info"));
    Frame();
    EXPECT_FALSE(menu.MrecPlaceholder->ActiveSelf());
}

TEST_F(AdsDebugPagesTest, TextsWithoutAModule) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    struct Case {
        int tab;
        const char* row;
        std::string expected;
    };
    // Tab 0 is the general one, 1 the footer and 2 the mrec. Without a module some texts are empty
    // and the ad unit ids name the missing instance. The bans need no module, because their
    // manager is static, so that row gives its normal answer for an empty set.
    const Case cases[] = {
        {0, "Permissions", ""},
        {0, "Stats", ""},
        {0, "Configs", ""},
        {1, "Current Ad Unit Ids", "Ads Instance is null"},
        {2, "Current Ad Unit Ids", "Ads Instance is null"},
        {3, "Current Ad Unit Ids", "Ads Instance is null"},
        {4, "Current Ad Unit Ids", "Ads Instance is null"},
        {2, "Ad Bans", "<b>MediumRect bans:</b>\nNo bans added\n"},
        {4, "Stats", ""},
    };
    for (const auto& [tab, row, expected] : cases) {
        // Fills the page with the wanted tab directly, without a button click and a frame, so the
        // row can be read at once.
        page.PopulateAndRecreateButtons(*page.Tab(tab), tab);
        EXPECT_EQ(Value(page, row), expected) << tab << " " << row;
    }
}

TEST_F(AdsDebugPagesTest, AdBansListEachBanInOrder) {
    AdsDebugPageCommons commons;
    // Starts with text in it to prove that GetAdBans clears the builder first; otherwise "left
    // over" would lead the result. The second call below checks the same with the first call's
    // output still inside.
    std::string builder = "left over";
    const Common::AdVisibilityBan first("Settings"), second("Store");
    Common::AdVisibilityBanManager::AddBan(QVAdType::Banner, first);
    Common::AdVisibilityBanManager::AddBan(QVAdType::Banner, second);
    EXPECT_EQ(commons.GetAdBans(QVAdType::Banner, builder), "<b>Banner bans:</b>\nBan: Settings\nBan: Store\n");
    Common::AdVisibilityBanManager::RemoveAllBans(QVAdType::Banner);
    EXPECT_EQ(commons.GetAdBans(QVAdType::Banner, builder), "<b>Banner bans:</b>\nNo bans added\n")
        << "an emptied set reads as none";
}

TEST_F(AdsDebugPagesTest, RemoveAllBansButtonsEmptyTheirKindOnly) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    // One ban object goes into both kinds. Removing it from the banners must leave it in force for
    // the mrecs, so the sets are separate even when they share a ban.
    const Common::AdVisibilityBan ban("Test");
    Common::AdVisibilityBanManager::AddBan(QVAdType::Banner, ban);
    Common::AdVisibilityBanManager::AddBan(QVAdType::MediumRect, ban);
    page.PopulateAndRecreateButtons(*page.Footer(), 1);
    Button(page, "Remove all Footer visibility bans").Click();
    EXPECT_TRUE(Common::AdVisibilityBanManager::CanBeShown(QVAdType::Banner));
    EXPECT_FALSE(Common::AdVisibilityBanManager::CanBeShown(QVAdType::MediumRect));
    page.PopulateAndRecreateButtons(*page.Mrec(), 2);
    Button(page, "Remove all Mrec visibility bans").Click();
    EXPECT_TRUE(Common::AdVisibilityBanManager::CanBeShown(QVAdType::MediumRect));
}

TEST_F(AdsDebugPagesTest, StripNamespaceAndTheInfoRow) {
    // StripNamespace keeps what follows the last dot. A name without a dot stays whole, and
    // "trailing." leaves an empty string. A missing name stays missing and is shown as "N/A",
    // while an empty name is shown as "Adapter: " with nothing after it.
    const std::tuple<std::optional<std::string>, std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, std::nullopt, "N/A"},
        {"", "", "Adapter: "},
        {"AdMobAdapter", "AdMobAdapter", "Adapter: AdMobAdapter"},
        {"com.google.ads.mediation.admob.AdMobAdapter", "AdMobAdapter", "Adapter: AdMobAdapter"},
        {"trailing.", "", "Adapter: "},
    };
    for (const auto& [input, stripped, info] : cases) {
        EXPECT_EQ(AdsDebugPageCommons::StripNamespace(input), stripped);
        std::string builder;
        // Gets the full input and not the stripped one, so the row has to do the stripping itself.
        DebugPages::AAdsDebugPageData::AppendAdapterInfo(builder, "Footer info", input);
        std::string expected;
        // The expected row is made with the same AppendValue the page data is compared against, so
        // a change in the row layout does not break this test; only the info text is checked.
        DebugValueText::AppendValue(expected, "Footer info", info);
        EXPECT_EQ(builder, expected);
    }
}

TEST_F(AdsDebugPagesTest, DummyRevenueRaisesOnePaidEventOfItsValue) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    std::vector<std::tuple<QVAdType, std::int64_t, std::string, std::string>> events;
    auto& hub = EventManager::Instance();
    // A named listener, because the same object is needed again to unsubscribe.
    const Event<QVAdType, std::int64_t, const std::string&, const std::string&>::Listener listener(
        [&events](QVAdType kind, std::int64_t value, const std::string& currency, const std::string& adapter) {
            events.emplace_back(kind, value, currency, adapter);
        });
    hub.OnAdPaidEvent.Subscribe(listener);
    Button(page, "Add $0.01 to LTV").Click();
    Button(page, "Add $1 to LTV").Click();
    Button(page, "Add $0.1 to LTV").Click();
    // The hub is a singleton that outlives this test, while the listener writes into a local
    // vector. It must leave before the vector goes out of scope.
    hub.OnAdPaidEvent.Unsubscribe(listener);
    using E = std::tuple<QVAdType, std::int64_t, std::string, std::string>;
    // Values are in millionths of a dollar: $0.01 is 10000, $0.1 is 100000 and $1 is 1000000. The
    // order is that of the clicks, not of the amounts.
    EXPECT_EQ(events, (std::vector<E>{{QVAdType::RewardedVideo, 10000, "USD", "dummy"},
                                      {QVAdType::RewardedVideo, 1000000, "USD", "dummy"},
                                      {QVAdType::RewardedVideo, 100000, "USD", "dummy"}}));
}

TEST_F(AdsDebugPagesTest, TimersToggleStartsOffAtEveryBuildAndTheOverlayShowsWhatItFinds) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AdsDebugPage>(menu);
    Toggle(page, "Show Ad Timers").Toggle->SetIsOn(true);
    Frame();
    // Kept across the tab switches below. This works because the overlay is not one of the tab's
    // rows and is not rebuilt with them.
    auto* timers = page.General()->Timers();
    ASSERT_NE(timers, nullptr);
    EXPECT_TRUE(timers->Owner().ActiveInHierarchy());
    EXPECT_EQ(timers->Owner().Name(), "TimerDebugger");
    ASSERT_NE(timers->Owner().FindInDescendants("TextBackground"), nullptr);
    ASSERT_NE(timers->Owner().FindInDescendants("Text"), nullptr);
    EXPECT_EQ(timers->OverlayText(), "<b>Ad Timers</b>\n\nTimerDebugger doesn't support the currently loaded classes.\n");

    // Going away and back builds the general tab anew. The fresh toggle reads off although the
    // overlay is still showing, so the two can disagree until the toggle is used.
    Button(page, "Show Footer Data").Click();
    Frame();
    Button(page, "Show General Ads Data").Click();
    Frame();
    EXPECT_FALSE(Toggle(page, "Show Ad Timers").Toggle->IsOn()) << "off whenever the tab is built";
    EXPECT_TRUE(timers->Owner().ActiveInHierarchy()) << "the overlay stays until switched off";
    // The new toggle is already off, so it is switched on first to make the following off a real
    // change that hides the overlay.
    Toggle(page, "Show Ad Timers").Toggle->SetIsOn(true);
    Toggle(page, "Show Ad Timers").Toggle->SetIsOn(false);
    EXPECT_FALSE(timers->Owner().ActiveInHierarchy());
    Toggle(page, "Show Ad Timers").Toggle->SetIsOn(true);
    EXPECT_EQ(page.General()->Timers(), timers) << "made once, then only switched";
}

TEST_F(AdsDebugPagesTest, AgeIsNeverOrWholeSecondsSince) {
    const DateTime now = DateTime::FromCivil(2026, 5, 1, 12, 0, 0, DateTimeKind::Local);
    auto times = Mediation::Implementation::Units::NewLastTimesMap();
    // 4.6 seconds must read as 5, which tells rounding from cutting off: cutting off would give 4.
    times[LoadingState::Loaded] = now.AddSeconds(-4.6);
    times[LoadingState::Requested] = now.AddSeconds(-125);
    EXPECT_EQ(TimerDebugger::Age(times, LoadingState::Failed, now), "Never");
    EXPECT_EQ(TimerDebugger::Age(times, LoadingState::Loaded, now), ":5s");
    EXPECT_EQ(TimerDebugger::Age(times, LoadingState::Requested, now), ":125s");
    // A state without a time reads as "Never" in both forms: in a map from NewLastTimesMap whose
    // entry was not set, as with Failed above, and in an empty map.
    EXPECT_EQ(TimerDebugger::Age({}, LoadingState::Requested, now), "Never");
}

// Paid events page.

TEST_F(AdsDebugPagesTest, PaidEventsListKeepsTheNewestTwentyFive) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<PaidEventsAggregatorDebugMenu>(menu);
    const std::string listRow = "Latest 25 Paid Events";
    EXPECT_EQ(Value(page, listRow), "No events have been registered");
    auto& hub = EventManager::Instance();
    // Values 1 to 26 are one more than the list holds. The newest goes to the front, so the front
    // is 26, the back is 2 and the event of value 1 is gone.
    for (int i = 1; i <= 26; ++i)
        hub.EmitAdPaidEvent(QVAdType::Interstitial, i, "USD", "com.google.ads.mediation.AdMobAdapter");
    const auto& list = page.PaidEventData();
    // Asserted before front and back are read, since both are undefined on an empty list.
    ASSERT_EQ(list.size(), 25u);
    EXPECT_EQ(list.front(), (PaidEventsAggregatorDebugMenu::PaidEvent{"Interstitial", "AdMobAdapter", 26}));
    EXPECT_EQ(list.back().ValueMicros, 2) << "the first event was pushed out";

    Button(page, "Clear List").Click();
    EXPECT_EQ(Value(page, listRow), "No events have been registered");
    // Clearing a list that is already empty must be harmless too.
    Button(page, "Clear List").Click();
    EXPECT_EQ(Value(page, listRow), "No events have been registered");

    DebugPages::GeneralAdsDebugPageData::SendDummyLtvEvent(1000000);
    hub.EmitAdPaidEvent(QVAdType::Banner, 7, "EUR", "");
    // Newest first, so the banner comes above the dummy event raised before it. An empty adapter
    // reads as "unknown". The value is printed without a currency, so the EUR event looks no
    // different from a USD one.
    EXPECT_EQ(Value(page, listRow), "Banner\tunknown\t7\nRewardedVideo\tdummy\t1000000\n");
}

TEST_F(AdsDebugPagesTest, PaidEventsPageWithoutAnAggregatorShowsNothingAndItsButtonsDoNothing) {
    Menu& menu = MakeMenu();
    // The module exists here but has no aggregator, so the page has to check for more than the
    // instance.
    Ads::CreateInstance();
    auto& page = ShowPage<PaidEventsAggregatorDebugMenu>(menu);
    EXPECT_EQ(Value(page, "Threshold"), "");
    EXPECT_EQ(Value(page, "Data"), "");
    for (const char* name : {"Clear Data", "Force Send Event", "Show Interstitial", "Show Rewarded"})
        Button(page, name).Click();
    // The send button's state is read after a frame, and with nothing to send to it must be
    // inactive.
    Frame();
    EXPECT_FALSE(Button(page, "Force Send Event").Button->Interactable());
}

}  // namespace
