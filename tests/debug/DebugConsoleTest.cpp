// The standalone console: its bounded list and the text of its entries, its commands, its stored
// stack-trace switch, and its removing itself where it is not kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KeptDebugTools.h"
#include "StartupFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/DebugMenuOverlay.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/DebugMenuSystemInitializer.h"
#include "Tarrow/DebugMenu/Pages/ExternalPage.h"
#include "debug/DebugConsole.h"
#include "debug/DebugConsoleCommandsPanel.h"
#include "debug/DebugToolsTemplates.h"
#include "debug/OpenDebugConsole.h"
#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Text/Font.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "platform/PreferenceStore.h"

namespace {

using Hearts::DebugConsole;
using Engine::LogType;

class DebugConsoleTest : public StartupFixture {
protected:
    // Builds the console through a callback that adds KeptDebugConsole in place of the default
    // component, which would remove itself. The frame lets the new object start before a test
    // touches it, and the lookup by the base type returns the component that was just added.
    DebugConsole& Keep() {
        auto& root = Hearts::DebugToolsTemplates::BuildConsole(
            World(), nullptr, [](Engine::GameObject& object) -> DebugConsole& {
                return object.AddComponent<KeptDebugConsole>();
            });
        Frame();
        return *root.GetComponent<DebugConsole>();
    }
    static std::string Shown(const DebugConsole& console) { return console.LogText->GetText(); }
    // Take empties the log, so a call uses up the entries it has read, also those after a match. A
    // test that cares about one step takes the log just before it, and checks for one message at a
    // time.
    bool Logged(const std::string& text) {
        for (const auto& entry : log_.Take())
            if (entry.Message.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DebugConsoleTest, TheFiftyFirstMessageDropsTheFirst) {
    auto& console = Keep();
    console.Track->SetIsOn(true);
    // One message more than the limit pushes out the oldest, so m1 goes and m2 to m51 remain.
    for (int i = 1; i <= 51; ++i) console.HandleLogCallback("m" + std::to_string(i), "", LogType::Log);
    EXPECT_EQ(console.MessageCount(), DebugConsole::messagesLimit);
    console.Open();
    std::string expected;
    // An entry ends with its own line break and entries are joined by another one, so the text
    // runs "m2\n\nm3\n" with a blank line between messages.
    for (int i = 2; i <= 51; ++i) expected += (i > 2 ? "\n" : "") + std::string("m") + std::to_string(i) + "\n";
    EXPECT_EQ(Shown(console), expected);

    console.Track->SetIsOn(false);
    console.HandleLogCallback("untracked", "", LogType::Error);
    // The text is empty right after the press, with no frame in between, so wiping does not wait
    // for the timed rebuild.
    console.Wipe->OnClick().Invoke();
    EXPECT_EQ(console.MessageCount(), 0u);
    EXPECT_EQ(Shown(console), "");
}

TEST_F(DebugConsoleTest, EntriesShowInTheirKindsColourWithTheStackTraceOnRequest) {
    auto& console = Keep();
    // These entries are built on their own and do not go through the console's list. Build takes
    // the console as an argument because the stack-trace switch decides what it returns.
    const DebugConsole::Log error("boom", "at Here", LogType::Error);
    const DebugConsole::Log warning("hm", "at There", LogType::Warning);
    const DebugConsole::Log plain("ok", "at Plain", LogType::Log);
    EXPECT_EQ(error.Build(console), "<color=#FF0000FF>boom</color>\n") << "red text and a line break only";
    EXPECT_EQ(warning.Build(console), "<color=#FFEB04FF>hm</color>\n");
    EXPECT_EQ(plain.Build(console), "ok\n");
    // Asserts and exceptions share the red of errors; warnings are yellow and plain logs carry no
    // colour tag.
    for (const auto type : {LogType::Assert, LogType::Exception})
        EXPECT_EQ(DebugConsole::Log("x", "", type).Build(console), "<color=#FF0000FF>x</color>\n");
    console.ShowStackTrace->SetIsOn(true);
    // The trace follows the line break at 70% size inside a colour tag of its own, and no line
    // break comes after it.
    EXPECT_EQ(error.Build(console), "<color=#FF0000FF>boom</color>\n<color=#FF0000FF><size=70%>at Here</size></color>");
    EXPECT_EQ(plain.Build(console), "ok\n<size=70%>at Plain</size>");
}

TEST_F(DebugConsoleTest, TheListIsRebuiltOnceASecondWhileShown) {
    auto& console = Keep();
    console.Track->SetIsOn(true);
    console.Open();
    console.HandleLogCallback("late", "", LogType::Log);
    EXPECT_EQ(Shown(console), "") << "not per message";
    // A hundredth of a second over the interval makes sure that this single frame crosses it.
    Frame(DebugConsole::rebuildInterval + 0.01);
    EXPECT_EQ(Shown(console), "late\n");
    // The message that arrives after closing must not reach the label, even though a full interval
    // passes.
    console.CloseButton->OnClick().Invoke();
    console.HandleLogCallback("hidden", "", LogType::Log);
    Frame(DebugConsole::rebuildInterval + 0.01);
    EXPECT_EQ(Shown(console), "late\n") << "not while hidden";
}

TEST_F(DebugConsoleTest, CommandsRegisterRunAndShowAsLinks) {
    auto& console = Keep();
    int first = 0, second = 0, other = 0;
    console.RegisterCommand("reset", [&] { ++first; });
    // Registering a known id swaps its action but adds no second entry, so the list still reads
    // "reset", "other".
    console.RegisterCommand("reset", [&] { ++second; });
    console.RegisterCommand("other", [&] { ++other; });
    // An empty id and an empty action are both refused, as the list of ids below shows.
    console.RegisterCommand("", [&] { ++other; });
    console.RegisterCommand("empty", {});
    EXPECT_EQ(console.CommandIds(), (std::vector<std::string>{"reset", "other"}));

    // Drops what the registrations may have logged, so that the checks below see the runs alone.
    log_.Take();
    console.RunCommand("reset");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "the second action replaced the first";
    EXPECT_TRUE(Logged("Run command: reset"));
    console.RunCommand("never");
    EXPECT_TRUE(log_.Take().empty()) << "an unknown id does nothing and logs nothing";

    console.Open();
    console.ShowCommandsButton->OnClick().Invoke();
    auto& panel = *console.CommandsPanel.Get();
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    // The id serves both as link target and as visible text, and a blank line separates the
    // commands.
    EXPECT_EQ(panel.Buttons->GetText(), "<link=reset>reset</link>\n\n<link=other>other</link>");
    // Running a command from the panel also hides the panel.
    panel.OnClick("other");
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    // The panel is shown once more to check that its close button hides it without running a
    // command.
    console.ShowCommands();
    panel.Close->OnClick().Invoke();
    EXPECT_FALSE(panel.Owner().ActiveSelf());

    console.UnregisterCommnad("reset");
    // Unregistering an empty id is harmless and leaves "other" in place.
    console.UnregisterCommnad("");
    EXPECT_EQ(console.CommandIds(), std::vector<std::string>{"other"});
}

TEST_F(DebugConsoleTest, APressOnACommandsLinkRunsThatCommand) {
    const auto font = Engine::Font::DejaVuSans();
    // Pointer events are delivered through an EventSystem, so this test needs one in its world.
    World().CreateObject("EventSystem").AddComponent<Engine::Ui::EventSystem>();
    // Built by hand instead of through Keep, because the label needs a real font before a press
    // can be matched to a link in its text.
    auto& root = Hearts::DebugToolsTemplates::BuildConsole(
        World(), font.get(),
        [](Engine::GameObject& object) -> DebugConsole& { return object.AddComponent<KeptDebugConsole>(); });
    // The fixed size of 1080 x 1920 is what the pixel positions below are computed from.
    root.GetComponent<Engine::Ui::Canvas>()->SetScreenSize({1080, 1920});
    auto& console = *root.GetComponent<DebugConsole>();
    int first = 0, second = 0;
    console.RegisterCommand("first", [&] { ++first; });
    console.RegisterCommand("second", [&] { ++second; });
    console.Open();
    console.ShowCommands();
    Frame();
    auto& label = *console.CommandsPanel->Buttons.Get();
    // Corner 0 is the bottom left and corner 1 the top left, with y running upwards, so a canvas y
    // becomes the pixel 1920 - y. A top edge at y 1500, for example, puts the first press at 1920
    // - 1485 = 435, which is 15 pixels below that edge at 420.
    const auto corners = label.Owner().GetComponent<Engine::Ui::RectTransform>()->CanvasCorners();
    // Into the first line's link, from the label's top-left corner (pointer pixels run downwards).
    const Engine::Vector2 onFirst{corners[1].x + 20, 1920 - (corners[1].y - 15)};
    auto& events = *Engine::Ui::EventSystem::Find(World());
    events.PointerPressed(onFirst);
    events.PointerReleased(onFirst);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(console.CommandsPanel->Owner().ActiveSelf());
    console.ShowCommands();
    // Twenty units above the label's bottom edge, below the short list of links: a bottom edge at
    // y 400 gives pixel 1500, while the edge itself is at 1520.
    const Engine::Vector2 belowAll{corners[0].x + 20, 1920 - (corners[0].y + 20)};
    events.PointerPressed(belowAll);
    events.PointerReleased(belowAll);
    EXPECT_EQ(first + second, 1) << "a press on no link runs nothing";
    EXPECT_TRUE(console.CommandsPanel->Owner().ActiveSelf());
}

TEST_F(DebugConsoleTest, TheStackTraceSwitchIsStoredAndAnUnreadableRecordStartsAfresh) {
    {
        // The inner scope ends the first console's life, so the second one can know the switch
        // only from the stored record.
        auto& console = Keep();
        EXPECT_FALSE(console.CurrentConfig().ShowStackTrace) << "a new record";
        console.ShowStackTrace->SetIsOn(true);
        World().Destroy(console.Owner());
        // Lets the destruction take effect before another console is built.
        Frame();
    }
    auto& again = Keep();
    EXPECT_TRUE(again.CurrentConfig().ShowStackTrace);
    EXPECT_TRUE(again.ShowStackTrace->IsOn());

    // The two records fail at different stages: the first has characters outside the Base64
    // alphabet, the second decodes to JSON that breaks off after the colon.
    for (const std::string& stored : {std::string("not base64 at all!"), Tarrow::DataCache::EncodeBase64("{\"ShowStackTrace\":")}) {
        Platform::PreferenceStore& prefs = *Tarrow::ServiceLocator<Platform::PreferenceStore>::Instance();
        prefs.SetString(std::string(DebugConsole::configId), stored);
        log_.Take();
        // Reads the bad record into the console that is already running, whose switch was on, so
        // the first round shows a return to the default.
        again.LoadConfig();
        EXPECT_FALSE(again.CurrentConfig().ShowStackTrace) << stored;
        EXPECT_TRUE(Logged("\"debug_console_data\" cannot be read")) << stored;
    }
}

TEST_F(DebugConsoleTest, WhereItIsNotKeptItRemovesItselfAndOffersNoPage) {
    auto assets = std::make_shared<Engine::AssetStore>(root_.Path());
    Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(assets);
    Tarrow::DebugMenu::DebugMenuOverlay::Register(*assets, nullptr);
    MakeGate(false);
    Tarrow::Modules::DebugMenuSystem::DebugMenuSystemInitializer::CreateMenu(World());
    Frame();
    auto& menu = *Tarrow::DebugMenu::DebugMenuSystem::Instance();
    // An entry may be empty once its page is gone, so it is tested before its title is read.
    const auto consolePages = [&] {
        int count = 0;
        for (const auto& page : menu.Pages()) count += page && page->GetPageTitle() == "Console" ? 1 : 0;
        return count;
    };

    // Without the callback the default component is added, and it has removed itself after one
    // frame, leaving no instance and no page.
    Hearts::DebugToolsTemplates::BuildConsole(World(), nullptr);
    Frame();
    EXPECT_EQ(DebugConsole::Instance(), nullptr);
    EXPECT_TRUE(World().FindObjectsOfType<DebugConsole>(true).empty());
    EXPECT_EQ(consolePages(), 0);
    log_.Take();
    World().CreateObject("Opener").AddComponent<Hearts::OpenDebugConsole>();
    Frame();
    EXPECT_TRUE(Logged("no debug console to open"));

    // The same menu now gains the page, so the missing page above was due to the console and not
    // to the menu.
    auto& kept = Keep();
    ASSERT_EQ(consolePages(), 1);
    Tarrow::DebugMenu::DebugMenuPage* page = nullptr;
    for (const auto& each : menu.Pages())
        if (each && each->GetPageTitle() == "Console") page = each.Get();
    ASSERT_EQ(page->Rows().size(), 1u);
    auto* open = dynamic_cast<Tarrow::DebugMenu::Controls::ButtonControl*>(page->Rows()[0].Get());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->LabelText->GetText(), "Open");
    // The menu has to be open first, otherwise the check that the button closes it would prove
    // nothing.
    menu.OpenMenu();
    open->Button->OnClick().Invoke();
    EXPECT_TRUE(kept.Content->ActiveSelf());
    EXPECT_FALSE(menu.IsOpened());
    kept.Close();
    World().CreateObject("Opener").AddComponent<Hearts::OpenDebugConsole>();
    Frame();
    EXPECT_TRUE(kept.Content->ActiveSelf()) << "the opener opens a console that is there";
    // The locator is global and would hand this test's assets to the next one.
    Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
}

}  // namespace
