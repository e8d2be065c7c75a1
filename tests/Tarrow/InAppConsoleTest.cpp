// The library's in-app log console: created after the first scene on debug devices only; errors show its
// popup unless suppressed for their message and call site; the window opened from the popup keeps it
// down until closed; rows mail themselves to the testers.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DebugMenuFixture.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InAppConsole/DebugConsoleDebugMenuPage.h"
#include "Tarrow/Modules/InAppConsole/DebugConsoleManager.h"
#include "Tarrow/Modules/InAppConsole/InAppConsoleOverlay.h"
#include "Tarrow/Modules/InAppConsole/LogConsoleItemCustom.h"
#include "Tarrow/Modules/InAppConsole/LogConsoleManagerCustom.h"
#include "Tarrow/Modules/InAppConsole/LogConsolePopupCustom.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "engine/Console/LogConsoleWindow.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Text.h"
#include "platform/android/DesktopUrlOpener.h"

namespace {

using namespace Tarrow::Modules::InAppConsole;

// The two functions have equal bodies but are two call sites, which is what suppression tells
// apart. They must not be merged, and the mail test also looks for the name FromHere in the stack.
void FromHere(const std::string& text) { Tarrow::Debug::LogError(text); }
void FromThere(const std::string& text) { Tarrow::Debug::LogError(text); }

class InAppConsoleTest : public DebugMenuFixture {
protected:
    // The overlay is created from the registered assets, so registration has to come before
    // DebugConsoleManager::Initialize.
    InAppConsoleTest() {
        Tarrow::ThreadManager::Create();
        InAppConsoleOverlay::Register(*assets_, nullptr);
    }
    // The console manager is reached through a static instance. It is destroyed while the world
    // still runs, and the frame completes that before the base fixture goes.
    ~InAppConsoleTest() override {
        if (auto* manager = Engine::LogConsoleManager::Instance()) World().Destroy(manager->Owner());
        Frame();
    }

    // The start-up hook on a tester's phone, run to its end.
    LogConsolePopupCustom& StartOnDebugDevice() {
        // The companion app marks the phone as a debug device and has to be installed before the
        // gate is made; a gate made earlier keeps its answer.
        InstallCompanionApp();
        MakeGate(false);
        DebugConsoleManager::Initialize();
        Frame();
        EXPECT_NE(DebugConsoleManager::LogPopup(), nullptr);
        // There is no real screen, so the canvas gets a size by hand, and the next frame works
        // with it.
        Manager().Owner().GetComponent<Engine::Ui::Canvas>()->SetScreenSize({1080, 1920});
        Frame();
        return *DebugConsoleManager::LogPopup();
    }
    // Dereferences the cast unchecked, so it may be called only once the overlay exists, as after
    // StartOnDebugDevice.
    static LogConsoleManagerCustom& Manager() {
        return *dynamic_cast<LogConsoleManagerCustom*>(Engine::LogConsoleManager::Instance());
    }
    // The rows of the open window that show an entry.
    static std::vector<LogConsoleItemCustom*> ShownRows() {
        std::vector<LogConsoleItemCustom*> rows;
        // The window holds on to rows it isn't using and switches them off, so the full list is
        // longer than what is on screen.
        for (const auto& row : Manager().Window->Rows())
            if (row && row->Owner().ActiveSelf()) rows.push_back(dynamic_cast<LogConsoleItemCustom*>(row.Get()));
        return rows;
    }
    static std::string SuppressLabel(const LogConsoleItemCustom& row) { return row.suppressPopupText->GetText(); }
    static void PressSuppress(LogConsoleItemCustom& row) {
        // Goes through the button instead of calling the row, so the tests cover the wiring of the
        // listener as well.
        row.suppressPopupTransform->GetComponent<Engine::Ui::Button>()->OnClick().Invoke();
    }
};

TEST_F(InAppConsoleTest, OnlyADebugDeviceGetsTheOverlayOnceTheGateExists) {
    // Without the gate it isn't known whether this is a debug device, so Initialize has to wait
    // over frames instead of deciding.
    Tarrow::ServiceLocator<Tarrow::DebugMenu::DebugMenuRemoteConfig>::SetInstance(nullptr);
    DebugConsoleManager::Initialize();
    Frame(0.3);
    EXPECT_EQ(Engine::LogConsoleManager::Instance(), nullptr) << "no gate yet";
    MakeGate(false);  // a Release gate on a phone without the companion app
    Frame(0.3);
    EXPECT_EQ(Engine::LogConsoleManager::Instance(), nullptr);
    // Logging an error without a console must be harmless and must not create one.
    FromHere("nobody is told");
    EXPECT_EQ(DebugConsoleManager::LogPopup(), nullptr);

    InstallCompanionApp();
    MakeGate(false);
    DebugConsoleManager::Initialize();
    EXPECT_NE(DebugConsoleManager::LogPopup(), nullptr) << "the gate exists: set up at once";
    // Initialize has run twice by now, and there must still be a single manager.
    EXPECT_TRUE(World().FindObjectsOfType<LogConsoleManagerCustom>().size() == 1);
}

TEST_F(InAppConsoleTest, ErrorsShowThePopupWarningsNeverAndTheFirstShowStaysHidden) {
    auto& popup = StartOnDebugDevice();
    // The console asks for its popup while starting, and that first request is swallowed. If the
    // mark stayed set, the first real error would be swallowed instead.
    EXPECT_FALSE(popup.FirstShow()) << "the console asked once at its start";
    EXPECT_FALSE(popup.IsVisible());
    Tarrow::Debug::LogWarning("only a warning");
    Tarrow::Debug::Log("only a line");
    Frame();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_EQ(Manager().EntryCount(), 2u) << "both are listed";
    for (const auto type : {Platform::LogLevel::Error, Platform::LogLevel::Assert, Platform::LogLevel::Exception}) {
        // Hidden again before each type, so each has to bring the popup up by itself. No frame
        // runs in between, which shows that the main thread doesn't take the queued way.
        popup.Hide();
        Platform::LogSink::Instance().Write(type, "bad");
        EXPECT_TRUE(popup.IsVisible()) << Platform::ToString(type) << " from the main thread shows it at once";
    }
}

TEST_F(InAppConsoleTest, AnErrorFromAnotherThreadShowsThePopupOnTheNextFrame) {
    auto& popup = StartOnDebugDevice();
    std::thread worker([] { FromHere("from a worker"); });
    // The join makes sure the error has been logged before the first check, so a hidden popup
    // there means waiting and not a slow thread.
    worker.join();
    EXPECT_FALSE(popup.IsVisible()) << "popup changes wait for the main thread";
    Frame();
    EXPECT_TRUE(popup.IsVisible());
}

TEST_F(InAppConsoleTest, SuppressingSilencesOneMessageFromOneCallSiteAndDisclosingUndoesIt) {
    auto& popup = StartOnDebugDevice();
    FromHere("same text");
    popup.PressedButton();
    ASSERT_TRUE(Manager().IsWindowOpen());
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(SuppressLabel(*rows[0]), "Suppress Popup");
    PressSuppress(*rows[0]);
    EXPECT_EQ(SuppressLabel(*rows[0]), "Disclose Popup");
    // The press swaps the button's handler. If a second one were added, the next press would
    // suppress and disclose at once.
    EXPECT_EQ(rows[0]->suppressPopupTransform->GetComponent<Engine::Ui::Button>()->OnClick().ListenerCount(), 1u);
    Manager().Window->CloseButton->OnClick().Invoke();
    EXPECT_TRUE(popup.IsVisible()) << "closing the window shows it again";

    // Hidden by hand, because closing the window has just shown the popup and the next check needs
    // it down.
    popup.Hide();
    FromHere("same text");
    Frame();
    EXPECT_FALSE(popup.IsVisible()) << "suppressed: same message, same call site";
    // Same text from the other function: the key is message plus call site, so this one is not
    // suppressed.
    FromThere("same text");
    EXPECT_TRUE(popup.IsVisible()) << "another call site still shows it";

    // Clearing the list keeps what was suppressed.
    popup.PressedButton();
    // Clearing removes the entries and the popup's counters, but suppression is kept apart from
    // the list and stays.
    Manager().Window->ClearButton->OnClick().Invoke();
    EXPECT_EQ(Manager().SuppressedLogs().size(), 1u);
    EXPECT_EQ(popup.Counts(), (Engine::LogConsoleCounts{})) << "the popup's counters start again";
    Manager().Window->CloseButton->OnClick().Invoke();
    popup.Hide();
    FromHere("same text");
    EXPECT_FALSE(popup.IsVisible());

    popup.PressedButton();
    // The row is new since the clearing, yet its label already reads "Disclose Popup", so the
    // label comes from the suppressed set and not from the old row.
    rows = ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(SuppressLabel(*rows[0]), "Disclose Popup");
    PressSuppress(*rows[0]);
    EXPECT_EQ(SuppressLabel(*rows[0]), "Suppress Popup");
    EXPECT_TRUE(Manager().SuppressedLogs().empty());
    Manager().Window->CloseButton->OnClick().Invoke();
    popup.Hide();
    FromHere("same text");
    EXPECT_TRUE(popup.IsVisible());
}

TEST_F(InAppConsoleTest, NoReShowWhileTheWindowOpenedFromThePopupIsUp) {
    auto& popup = StartOnDebugDevice();
    FromHere("first");
    ASSERT_TRUE(popup.IsVisible());
    popup.MyButton()->OnClick().Invoke();
    // IsActive means that the popup has opened the window. While it holds, errors and the debug
    // page can't show the popup; closing the window ends it.
    EXPECT_TRUE(popup.IsActive());
    EXPECT_TRUE(Manager().IsWindowOpen());
    FromHere("second");
    Frame();
    EXPECT_FALSE(popup.IsVisible()) << "the open window keeps it down";
    DebugConsoleDebugMenuPage::ShowConsolePopup();
    EXPECT_FALSE(popup.IsVisible()) << "the page button too";
    // Closing shows the popup again without a new error, so what arrived in the meantime isn't
    // missed.
    Manager().CloseWindow();
    EXPECT_FALSE(popup.IsActive());
    EXPECT_TRUE(popup.IsVisible());

    // A press while dragging is a drag, not a press.
    Manager().CloseWindow();
    Engine::PointerEventData drag;
    // Between begin and end of a drag the press is ignored, because letting go of a dragged popup
    // also arrives as a press.
    popup.OnBeginDrag(drag);
    popup.PressedButton();
    EXPECT_FALSE(Manager().IsWindowOpen());
    popup.OnEndDrag(drag);
    popup.closeButton->OnClick().Invoke();
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(InAppConsoleTest, EightThreadsLoggingAtOnceChangeThePopupOnlyOnTheMainThread) {
    auto& popup = StartOnDebugDevice();
    popup.Hide();
    // The writers spin on this flag until all are started, so that their logging overlaps instead
    // of running one after another.
    std::atomic<bool> go{false};
    std::vector<std::thread> writers;
    // The thread number is captured by value, because t changes while the threads are already
    // running.
    for (int t = 0; t < 8; ++t)
        writers.emplace_back([&go, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < 200; ++i) {
                FromHere("worker " + std::to_string(t));
                Tarrow::Debug::LogWarning("note");
            }
        });
    go = true;
    // The main thread turns frames and logs at the same time, so queued popup changes are worked
    // off while new ones come in.
    for (int i = 0; i < 20; ++i) {
        Frame(0.01);
        FromThere("main");
    }
    for (auto& writer : writers) writer.join();
    // After the joins nothing more is added, so this one frame takes in what the workers still had
    // queued.
    Frame();
    EXPECT_TRUE(popup.IsVisible());
    // 8 threads with 200 errors each and 20 from the main thread make 1620; a lower number would
    // mean that entries were lost between threads.
    EXPECT_EQ(Manager().ReceivedCounts().Errors, 8 * 200 + 20);
    EXPECT_EQ(Manager().ReceivedCounts().Warnings, 8 * 200);
}

TEST_F(InAppConsoleTest, MailingARowWritesToTheTestersWithProductCompanyAndVersion) {
    auto& popup = StartOnDebugDevice();
    // The subject is built from these three values when it is asked for, in the order product,
    // company, version.
    declination_->Android.AppName = "Hearts";
    declination_->Android.CompanyName = "Tarrow Games";
    device_->AppVersion = "2.4.0";
    EXPECT_EQ(LogConsoleItemCustom::EmailSubject(), "Hearts Tarrow Games 2.4.0");

    auto opener = std::make_shared<Platform::Android::DesktopUrlOpener>();
    Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(opener);
    // On a desktop platform the link goes to the registered opener, which keeps a list of what it
    // was given.
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::LinuxPlayer);
    FromHere("mail me");
    popup.PressedButton();
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->emailButton->OnClick().Invoke();
    // A row that shows no entry has nothing to send.
    auto* idle = dynamic_cast<LogConsoleItemCustom*>(Manager().Window->Rows().back().Get());
    ASSERT_NE(idle, nullptr);
    ASSERT_FALSE(idle->Owner().ActiveSelf());
    idle->EmailTo();
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::Android);
    // The local pointer keeps the opener alive, so its list can still be read after it has left
    // the service.
    Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(nullptr);

    ASSERT_EQ(opener->Opened().size(), 1u);
    const std::string mail = opener->Opened()[0];
    // Searching backwards from position 0 tests for a prefix. Address and subject are
    // percent-encoded, with %40 for the at sign and %20 for a space.
    EXPECT_EQ(mail.rfind("mailto:qa-testers%40tarrow.example?subject=Hearts%20Tarrow%20Games%202.4.0&body=", 0), 0u)
        << mail;
    // %0A is a line break: the message comes first, and the stack follows, starting with the
    // function that logged.
    EXPECT_NE(mail.find("mail%20me%0AFromHere"), std::string::npos) << mail;
}

TEST_F(InAppConsoleTest, WithoutAConsoleThePageButtonAndThePopupRuleOnlySaySo) {
    MakeGate(false);
    auto& menu = MakeMenu();
    auto& page = ShowPage<DebugConsoleDebugMenuPage>(menu);
    ASSERT_EQ(page.Rows().size(), 1u);
    auto* button = dynamic_cast<Tarrow::DebugMenu::Controls::ButtonControl*>(page.Rows()[0].Get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->LabelText->GetText(), "Show Console Popup");
    // Empties the log so that the line found below can only come from the button press.
    log_.Take();
    button->Button->OnClick().Invoke();
    bool said = false;
    for (const auto& entry : log_.Take()) said |= entry.Message.find("no console") != std::string::npos;
    EXPECT_TRUE(said);

    // A manager whose popup is gone logs and goes on.
    auto& popup = StartOnDebugDevice();
    // The manager stays while its popup is destroyed, so the error has to be handled without one,
    // both when it is logged and in the following frame.
    World().Destroy(popup.Owner());
    Frame();
    FromHere("no popup now");
    Frame();
    EXPECT_EQ(DebugConsoleManager::LogPopup(), nullptr);
}

}  // namespace
