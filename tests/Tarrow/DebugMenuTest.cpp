/*
 * Builds the menu through the shared fixture, drives it with taps, key presses, frames and clicks,
 * then reads back tabs, titles, rows, preferences and log lines. A test reaches an open menu
 * either by calling MakeGate(true) or by counting production taps. The page classes declared here
 * are the subjects: one registers itself for discovery, the others are made when a test asks for
 * them. Hook calls are gathered in a list shared by the whole file, so the test that reads it
 * clears it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "DebugMenuFixture.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/DebugMenu/Pages/ExternalPage.h"
#include "Tarrow/DebugMenu/Pages/MainPage.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/InputField.h"
#include "Tarrow/Modules/Firebase/API/FirebaseAPI.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Threading/ThreadManager.h"

using namespace Tarrow::DebugMenu;
using Controls::ButtonControl;
using Controls::TextControl;

namespace {

// A page class named as another subsystem's page is: its place in the tab order after the library's own
// "Ads" page (AdsDebugPage).
class AiLoggerDebugPage : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tests.AiLoggerDebugPage")
public:
    std::string GetPageTitle() const override { return "AiLogger"; }
};
// Lives at namespace scope, so it is constructed before the tests here run. The tab-order test
// relies on that: it finds "AiLogger" among the menu's pages without creating the page itself.
const DebugPageRegistrar<AiLoggerDebugPage> aiLoggerPage;

// A page whose rows the tests add themselves.
class ScratchPage : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tests.ScratchPage")
public:
    std::string GetPageTitle() const override { return "Scratch"; }
};

// A page that writes down its hooks as they run.
std::vector<std::string> hooks;
class HookPage : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tests.HookPage")
public:
    std::string GetPageTitle() const override { return "Hooks"; }

protected:
    // Each hook leaves its own word, so one list shows both which hooks ran and in what order.
    // Start gets a word apart from OnEnable because it arrives later, with the next frame, and
    // does not come back on a second showing.
    void Awake() override { hooks.push_back("creation"); }
    void OnEnable() override { hooks.push_back("shown"); }
    void Start() override { hooks.push_back("first shown"); }
    void OnDisable() override { hooks.push_back("hidden"); }
};

class DebugMenuTest : public DebugMenuFixture {
protected:
    std::vector<std::string> Titles(const Menu& menu) {
        std::vector<std::string> titles;
        for (const auto& page : menu.Pages()) titles.push_back(page->GetPageTitle());
        return titles;
    }
    // Relies on Tabs() and Pages() running in parallel: tab i belongs to page i. The tab's own
    // active flag decides whether its page's title is listed.
    std::vector<std::string> VisibleTitles(const Menu& menu) {
        std::vector<std::string> titles;
        for (size_t i = 0; i < menu.Tabs().size(); ++i)
            if (menu.Tabs()[i]->Owner().ActiveSelf()) titles.push_back(menu.Pages()[i]->GetPageTitle());
        return titles;
    }
};

TEST_F(DebugMenuTest, TabsRunMainInfoThenPagesByShortClassName) {
    // The names first differ after "Local", at 'i' against 'N'. Byte order would put 'N' (78)
    // before 'i' (105), so this holds only when letters are compared without case.
    EXPECT_TRUE(DebugPageRegistry::NameLess("LocalizationControllerDebugMenu", "LocalNotificationsDebugMenu"));
    // The tie-break runs against byte order too: 'A' is 65 and 'a' is 97, yet the lower-case name
    // comes first.
    EXPECT_TRUE(DebugPageRegistry::NameLess("abc", "Abc")) << "case decides only between equal names";
    EXPECT_FALSE(DebugPageRegistry::NameLess("Abc", "abc"));
    EXPECT_TRUE(DebugPageRegistry::NameLess("adsDebugPage", "AiLoggerDebugPage"));

    Menu& menu = MakeMenu();
    const auto titles = Titles(menu);
    // An assertion, not an expectation, because titles[0] and titles[1] are read right after it.
    ASSERT_GE(titles.size(), 6u);
    EXPECT_EQ(titles[0], "Main");
    EXPECT_EQ(titles[1], "Info");
    // The order follows class names, not titles. Sorted by title, the space in "Local
    // Notifications" would put that page before "Localization".
    std::vector<std::string> expected = {"Main", "Info", "Ads", "AiLogger", "Localization", "Local Notifications"};
    // Keeps just the titles under test, so pages registered elsewhere can come and go without
    // breaking the comparison. A title that turned up twice would be picked twice and fail it.
    std::vector<std::string> picked;
    for (const auto& title : titles)
        if (std::find(expected.begin(), expected.end(), title) != expected.end()) picked.push_back(title);
    EXPECT_EQ(picked, expected);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Main"), 1) << "Main and Info are not made twice";
    EXPECT_EQ(std::count(titles.begin(), titles.end(), ""), 0) << "the discovered external page is discarded";
    EXPECT_EQ(menu.CurrentSelectedPageIndex(), 0);
    EXPECT_FALSE(menu.IsOpened());
}

TEST_F(DebugMenuTest, CreatePageKeepsOnePerClassButExternalPagesAddUp) {
    Menu& menu = MakeMenu();
    const size_t before = menu.Pages().size();
    auto* first = menu.CreatePage<ScratchPage>();
    EXPECT_EQ(menu.CreatePage<ScratchPage>(), first);
    auto* console = menu.CreateExternalPage("Console");
    auto* again = menu.CreateExternalPage("Console");
    ASSERT_TRUE(console && again);
    EXPECT_NE(console, again);
    // Four calls, three new pages: one ScratchPage and two consoles. The second CreatePage call
    // handed back the page already there.
    EXPECT_EQ(menu.Pages().size(), before + 3);
    EXPECT_EQ(menu.Pages().back()->GetPageTitle(), "Console");
}

TEST_F(DebugMenuTest, ProductionTapsCountTwentyThenOpenInfoAloneAndFlushTheSwitch) {
    Prefs().SetInt("DEBUG_DISABLED", 1);
    // Saving the 1 first gives the later check its meaning: the 0 read after Restart must come
    // from the opening tap, not from a key that was unset all along.
    ASSERT_TRUE(Prefs().Save());
    Menu& menu = MakeMenu();
    // Taps 1 to 20 are counted and each must leave the menu closed. The assertion stops the loop
    // at the first tap that opens it, and the message names that tap.
    for (int tap = 1; tap <= Menu::ProductionBuildAttemptsCount; ++tap) {
        menu.OpenMenuWithProductionSecurity();
        ASSERT_FALSE(menu.IsOpened()) << "tap " << tap;
    }
    EXPECT_EQ(Prefs().GetInt("DEBUG_DISABLED"), 1);
    // Tap 21 opens the menu. No gate was made in this test, so Info is the one tab shown; it is
    // page 1, which is why Tabs()[1] is checked below.
    menu.OpenMenuWithProductionSecurity();
    EXPECT_TRUE(menu.IsOpened());
    EXPECT_EQ(VisibleTitles(menu), std::vector<std::string>{"Info"});
    EXPECT_EQ(menu.Title->GetText(), "Info");
    EXPECT_TRUE(menu.Tabs()[1]->IsOn());
    Restart();  // a kill right after the tap
    EXPECT_EQ(Prefs().GetInt("DEBUG_DISABLED"), 0);

    // Closing does not reset the count. Twenty counted taps, the opening one and this one make 22;
    // after a reset the menu would stay closed here.
    menu.CloseMenu();
    menu.OpenMenuWithProductionSecurity();
    EXPECT_TRUE(menu.IsOpened()) << "the 22nd tap opens at once";
}

TEST_F(DebugMenuTest, DebugDeviceOpensEveryTabAtTheFirstTapAndKeepsTheSelection) {
    Menu& menu = MakeMenu();
    menu.OpenMenuWithProductionSecurity();
    // With the tap above, these twenty make 21, the first number that opens the menu. That leaves
    // Info selected for the later check.
    for (int tap = 0; tap < Menu::ProductionBuildAttemptsCount; ++tap) menu.OpenMenuWithProductionSecurity();
    ASSERT_TRUE(menu.IsOpened());
    menu.CloseMenu();
    // The gate is made while the menu already exists, so the menu has to consult it at the next
    // tap instead of keeping an answer from its creation.
    MakeGate(true);
    menu.OpenMenuWithProductionSecurity();
    EXPECT_TRUE(menu.IsOpened());
    EXPECT_EQ(VisibleTitles(menu).size(), menu.Tabs().size());
    EXPECT_EQ(menu.CurrentSelectedPageIndex(), 1) << "Info stays selected";

    menu.SwitchTabs();
    EXPECT_TRUE(menu.TabsContent->ActiveSelf());
    menu.Tabs()[0]->SetOn(true);  // a tap on Main
    EXPECT_FALSE(menu.TabsContent->ActiveSelf());
    EXPECT_EQ(menu.Title->GetText(), "Main");
    // Switching the selected tab off is refused: it comes back on and the index stays 0, so the
    // menu is not left without a page.
    menu.Tabs()[0]->SetOn(false);  // a tap on the selected tab
    EXPECT_TRUE(menu.Tabs()[0]->IsOn());
    EXPECT_FALSE(menu.Tabs()[1]->IsOn());
    EXPECT_EQ(menu.CurrentSelectedPageIndex(), 0);
}

TEST_F(DebugMenuTest, MalformedAllowListStillLetsTheTapCountAndOpen) {
    // The outer JSON is valid and the inner value is not. The fetch therefore succeeds, and the
    // failure is confined to reading the device list.
    ServerHolds(R"({"DebugMenuConfig": "{not json"})");
    Tarrow::Modules::Firebase::FirebaseModule::CreateInstance()->Initialize(
        std::make_shared<Tarrow::Modules::Firebase::API::FirebaseAPI>());
    Tarrow::ThreadManager::Create();
    // Each stage is waited for before the next begins: Firebase, then the first fetch, then the
    // menu. The malformed value is thus already in place when the first tap comes.
    ASSERT_TRUE(RunUntil([] { return Tarrow::Modules::Firebase::FirebaseModule::Instance()->InitializationFinished(); }));
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::CreateInstance()->Initialize();
    ASSERT_TRUE(RunUntil([] { return Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::Instance()->InitialFetchDone(); }));
    Menu& menu = MakeMenu();
    // Starting at 0 with <= makes 21 taps, one more than the count, so the last one opens the
    // menu.
    for (int tap = 0; tap <= Menu::ProductionBuildAttemptsCount; ++tap) menu.OpenMenuWithProductionSecurity();
    EXPECT_TRUE(menu.IsOpened());
    EXPECT_TRUE(LoggedContaining("DebugMenuSystem: the debug-device list could not be read"));
}

TEST_F(DebugMenuTest, DKeyTogglesUnlessAnInputFieldIsSelected) {
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& eventsObject = World().CreateObject("EventSystem");
    auto& events = eventsObject.AddComponent<Engine::Ui::EventSystem>();
    auto& field = World().CreateObject("Field").AddComponent<Engine::Ui::InputField>();
    // Plays one frame with D pressed. The press happens inside the frame's Events hook so that
    // this very step sees it, and the hook is then replaced by an empty one so later frames carry
    // no press.
    const auto pressD = [&] {
        clock_->AdvanceSeconds(0.1);
        World().SetHook(Engine::FrameHook::Events, [&] { World().GetKeyboard().Press('D'); });
        World().Step();
        World().SetHook(Engine::FrameHook::Events, [] {});
    };
    pressD();
    EXPECT_TRUE(menu.IsOpened());
    events.SetSelected(&field.Owner());
    pressD();
    EXPECT_TRUE(menu.IsOpened()) << "typing a d into a field";
    events.SetSelected(nullptr);
    pressD();
    EXPECT_FALSE(menu.IsOpened());
    // A plain frame with no press. If the last press were still counted, it would open the menu
    // again.
    Frame();
    EXPECT_FALSE(menu.IsOpened()) << "a key counts in its own frame only";
}

TEST_F(DebugMenuTest, GroupedButtonsPairTwoByTwo) {
    struct Case {
        const char* Name;
        std::vector<char> Rows;  // g grouped button, b plain button, t text, d option list, r remove last, c clear
        size_t Containers;
        size_t Controls;
    };
    // Case one: the first two grouped buttons share a container, the third waits, and the plain
    // button does not join it, giving one container and four rows. A text or option list between
    // two grouped buttons breaks the pair. Clearing or removing forgets the waiting button, so in
    // g, r, g, g the two later buttons pair with each other.
    const Case cases[] = {
        {"grouped, grouped, grouped, plain", {'g', 'g', 'g', 'b'}, 1, 4},
        {"grouped, text, grouped", {'g', 't', 'g'}, 0, 3},
        {"grouped, option list, grouped", {'g', 'd', 'g'}, 0, 3},
        {"clear after a lone grouped button", {'g', 'c', 'g'}, 0, 1},
        {"removing the waiting button ends the group", {'g', 'r', 'g', 'g'}, 1, 2},
    };
    MakeGate(true);
    Menu& menu = MakeMenu();
    for (const auto& c : cases) {
        auto& page = ShowPage<ScratchPage>(menu);
        // The cases share one menu, so rows and containers left by the previous case must go
        // before the counts mean anything: the second case expects no container right after the
        // first made one.
        page.ClearPage();
        for (char row : c.Rows) {
            if (row == 'g') page.AddButton("G", {}, true);
            if (row == 'b') page.AddButton("B", {});
            if (row == 't') page.AddText("T", "x");
            if (row == 'd') page.AddDropdown({"a"}, {});
            if (row == 'c') page.ClearPage();
            if (row == 'r') page.RemoveItem(page.Rows().back().Get());
        }
        EXPECT_EQ(page.DualButtonContainerCount(), c.Containers) << c.Name;
        // Rows() counts controls and not containers, so a pair adds two here and one above.
        EXPECT_EQ(page.Rows().size(), c.Controls) << c.Name;
    }
}

TEST_F(DebugMenuTest, FunctionRowsReadAfterAFullSecondAndNeverWhileHidden) {
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<ScratchPage>(menu);
    int reads = 0;
    auto* row = page.AddText("Reads", [&] { return std::to_string(++reads); });
    ASSERT_TRUE(row);
    // Four steps of 0.25 add up to exactly 1.0 in binary floating point, so this tests the limit
    // itself. The fifth step reaches 1.25 and triggers the read.
    for (int i = 0; i < 4; ++i) Frame(0.25);
    EXPECT_EQ(reads, 0) << "one second is not past one second";
    Frame(0.25);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(row->ValueText->GetText(), "1");
    menu.CloseMenu();
    for (int i = 0; i < 20; ++i) Frame(0.25);
    EXPECT_EQ(reads, 1) << "closed";

    bool changed = false;
    auto* toggle = page.AddToggle("On", true, [&](bool) { changed = true; });
    EXPECT_TRUE(toggle->Toggle->IsOn());
    EXPECT_FALSE(changed) << "the initial value calls nothing";

    // -1 is not an option index, so a callback made by the silent selection would be noticed.
    // SetValue, in contrast, does notify.
    int picked = -1;
    auto* list = page.AddDropdown({"a", "b", "c"}, [&](int index) { picked = index; });
    list->SelectOptionWithoutNotifying(2);
    EXPECT_EQ(list->GetDropdown()->Value(), 2);
    EXPECT_EQ(picked, -1);
    list->GetDropdown()->SetValue(0);
    EXPECT_EQ(picked, 0);
}

TEST_F(DebugMenuTest, PageHooksRunWhenThePageFirstShowsThenOnEachShowingAndHiding) {
    hooks.clear();
    MakeGate(true);
    Menu& menu = MakeMenu();
    menu.OpenMenu();
    auto* page = menu.CreatePage<HookPage>();
    Frame();
    EXPECT_TRUE(hooks.empty()) << "made hidden";
    const int index = TabIndex(menu, "Hooks");
    menu.OnTabSelected(index);
    // Creation and showing both happen inside OnTabSelected, before a frame runs. The Start hook
    // is the one that waits for the frame below.
    EXPECT_EQ(hooks, (std::vector<std::string>{"creation", "shown"}));
    Frame();
    EXPECT_EQ(hooks, (std::vector<std::string>{"creation", "shown", "first shown"}));
    // Hides and shows the page within one frame. Both hooks still run, and the next frame adds no
    // second "first shown".
    menu.OnTabSelected(0);
    menu.OnTabSelected(index);
    Frame();
    EXPECT_EQ(hooks, (std::vector<std::string>{"creation", "shown", "first shown", "hidden", "shown"}));
    ASSERT_TRUE(page);
}

TEST_F(DebugMenuTest, HoldRowsRepeatEachFrameWithoutALogLineAndStatesFollowEveryFrame) {
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<ScratchPage>(menu);
    int repeats = 0;
    auto* hold = page.AddRepeatButton("Hold", [&] { ++repeats; });
    // The row's function captures this by reference, so assigning a new colour changes what its
    // next read returns.
    Tarrow::Color shown{1, 0, 0, 1};
    auto* state = page.AddState("State", [&] { return shown; });
    ASSERT_TRUE(hold && state);
    EXPECT_EQ(state->Shown(), shown) << "coloured at once";
    const size_t logLines = CrashLog().size();
    Frame();
    EXPECT_EQ(repeats, 0);
    hold->OnPointerDown({});
    // Three frames give exactly three calls, so the press itself runs nothing.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(repeats, 3) << "once a frame while held";
    hold->OnPointerUp({});
    shown = {0, 1, 0, 1};
    Frame();
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(state->Shown(), shown) << "every frame";
    EXPECT_EQ(CrashLog().size(), logLines) << "no crash-log line for a hold";

    // The row is still held when the menu closes and no release follows. Hiding alone has to stop
    // the repeats, and the state row keeps its last colour, green, while the source turns blue.
    hold->OnPointerDown({});
    menu.CloseMenu();
    shown = {0, 0, 1, 1};
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(repeats, 3) << "closed";
    EXPECT_EQ(state->Shown(), (Tarrow::Color{0, 1, 0, 1})) << "not read while closed";

    for (const auto& tab : menu.Tabs()) tab->Owner().SetActive(false);
    EXPECT_EQ(menu.SelectFirstAvailableTab(), -1) << "no tab visible";
}

TEST_F(DebugMenuTest, AClickWritesItsCrashLogLineFirstEvenWhenTheActionThrows) {
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Pages::MainPage>(menu);
    // The row is looked up by its label, not its position, so other rows on the page can move.
    // Rows that are not buttons fail the cast and are skipped.
    ButtonControl* clear = nullptr;
    for (const auto& row : page.Rows())
        if (auto* button = dynamic_cast<ButtonControl*>(row.Get()); button && button->LabelText->GetText() == "Clear Player Prefs")
            clear = button;
    ASSERT_TRUE(clear);
    Prefs().SetInt("kept", 3);
    clear->Click();
    EXPECT_EQ(CrashLog().back(), "MainPage->[Clear Player Prefs] caller `ClearPlayerPrefs()`");
    EXPECT_FALSE(Prefs().HasKey("kept"));

    auto& scratch = ShowPage<ScratchPage>(menu);
    size_t linesAtThrow = 0;
    // The second argument is the name the log line prints as the caller. The action notes the
    // log's length before it throws, which shows whether the line was already there.
    auto* failing = scratch.AddButton("Fail", DebugMenuPage::Action(
                                                  [&] {
                                                      linesAtThrow = CrashLog().size();
                                                      throw std::runtime_error("boom");
                                                  },
                                                  "Explode"));
    const size_t before = CrashLog().size();
    failing->Click();  // the engine contains the exception
    EXPECT_EQ(linesAtThrow, before + 1) << "written before the action ran";
    EXPECT_TRUE(LoggedContaining("boom"));
    // The page appears by its short class name: "Tests.ScratchPage" is logged as "ScratchPage".
    EXPECT_EQ(CrashLog().back(), "ScratchPage->[Fail] caller `Explode()`");
    // A button without an action can still be clicked and still writes its line, with an empty
    // caller name.
    scratch.AddButton("Nothing", {})->Click();
    EXPECT_EQ(CrashLog().back(), "ScratchPage->[Nothing] caller `()`");
}

}  // namespace
