// The in-app log console in the app the person runs, with the gate as Release has it: on a tester's phone
// an uncaught exception pops the console up, the popup opens the list and a row mails itself; elsewhere
// there is no console. The game's own console and play tester take themselves out everywhere.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Modules/InAppConsole/DebugConsoleManager.h"
#include "Tarrow/Modules/InAppConsole/LogConsoleItemCustom.h"
#include "Tarrow/Modules/InAppConsole/LogConsolePopupCustom.h"
#include "debug/DebugConsole.h"
#include "debug/PlayTester.h"
#include "engine/Console/LogConsoleManager.h"
#include "engine/Console/LogConsoleWindow.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/StartupHookRegistrar.h"
#include "engine/Ui/Text.h"
#include "platform/android/DesktopUrlOpener.h"
#include "rules/RandomSource.h"

namespace {

using Tarrow::Modules::InAppConsole::DebugConsoleManager;
using Tarrow::Modules::InAppConsole::LogConsoleItemCustom;

bool pinReleaseGate = false;
const Engine::StartupHookRegistrar pinGate(Engine::StartupPhase::BeforeFirstScene, "Tests: the console's Release gate",
                                           [] {
                                               if (pinReleaseGate)
                                                   Tarrow::DebugMenu::DebugMenuRemoteConfig::Initialize(false);
                                           });

class AppConsoleTest : public ::testing::Test {
protected:
    AppConsoleTest() { pinReleaseGate = true; }
    ~AppConsoleTest() override { pinReleaseGate = false; }

    static void Shot(HeartsApp::App& app, const std::string& name) {
        app.Step(0.05);
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
        ASSERT_NE(target, nullptr);
        ReferencePicture::Expect(*target, "app/console-" + name);
    }

    TempFolder data;
};

TEST_F(AppConsoleTest, OnATestersPhoneAnUncaughtExceptionPopsUpTheConsoleWhoseRowsMailThemselves) {
    // The same deal every run, so that the table behind the popup looks the same.
    HeartsLogic::RandomSource::Shared().Seed(50);
    HeartsApp::App app{AppDriver::SetupFor(data, "tester-phone")};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto* popup = DebugConsoleManager::LogPopup();
    ASSERT_NE(popup, nullptr) << "made after the first scene on a tester's phone";
    auto* manager = Engine::LogConsoleManager::Instance();
    ASSERT_NE(manager, nullptr);
    // A fixed time of day, and a list that starts with it, so that the pictures hold still.
    setenv("TZ", "UTC", 1);
    tzset();
    manager->Now = [] { return std::chrono::system_clock::time_point{std::chrono::seconds{1'800'000'000}}; };
    manager->ClearLogs();
    app.Step(2.0);
    EXPECT_FALSE(popup->IsVisible()) << "hidden until an error";

    // "Throw New Exception": a press whose handler throws, uncaught.
    auto& menu = *Tarrow::DebugMenu::DebugMenuSystem::Instance();
    menu.OpenMenu();
    app.Step(0.1);
    menu.CloseButton->OnClick().AddListener([] { throw std::runtime_error("Test Crash"); });
    AppDriver::Press(app, *menu.CloseButton.Get());
    app.Step(0.05);
    EXPECT_FALSE(menu.IsOpened());
    EXPECT_TRUE(popup->IsVisible());
    Shot(app, "popup");

    AppDriver::Press(app, *popup->MyButton());
    app.Step(0.05);
    ASSERT_TRUE(manager->IsWindowOpen()) << "pressing the popup opens the list";
    EXPECT_FALSE(popup->IsVisible());
    LogConsoleItemCustom* crashRow = nullptr;
    for (const auto& row : manager->Window->Rows())
        if (row && row->Owner().ActiveSelf() && row->Entry().Message.find("Test Crash") != std::string::npos)
            crashRow = dynamic_cast<LogConsoleItemCustom*>(row.Get());
    ASSERT_NE(crashRow, nullptr);
    EXPECT_EQ(crashRow->Entry().Type, Engine::LogType::Exception);
    Shot(app, "list");

    auto opener = Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::Instance();
    ASSERT_NE(opener, nullptr);
    const size_t before = opener->Opened().size();
    AppDriver::Press(app, *crashRow->emailButton.Get());
    ASSERT_EQ(opener->Opened().size(), before + 1) << "the mailto is journaled";
    const std::string mail = opener->Opened().back();
    EXPECT_EQ(mail.rfind("mailto:qa-testers%40tarrow.example?subject=", 0), 0u) << mail;
    EXPECT_NE(mail.find("Test%20Crash"), std::string::npos) << mail;

    manager->Window->CloseButton->OnClick().Invoke();
    EXPECT_TRUE(popup->IsVisible()) << "closing the list shows the popup again";

    EXPECT_EQ(Hearts::DebugConsole::Instance(), nullptr);
    EXPECT_EQ(Hearts::PlayTester::Instance(), nullptr);
    for (const auto& page : menu.Pages()) EXPECT_NE(page->GetPageTitle(), "Console");
    AppDriver::PastStartUpChecks(app);
}

TEST_F(AppConsoleTest, AnOrdinaryPhoneHasNoConsole) {
    HeartsApp::App app{AppDriver::SetupFor(data)};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    app.Step(1.0);
    EXPECT_EQ(DebugConsoleManager::LogPopup(), nullptr);
    EXPECT_EQ(Engine::LogConsoleManager::Instance(), nullptr);
    EXPECT_EQ(Hearts::DebugConsole::Instance(), nullptr);
    EXPECT_EQ(Hearts::PlayTester::Instance(), nullptr);
    AppDriver::PastStartUpChecks(app);
}

}  // namespace
