// The in-app log console package over the engine log: what it keeps (newest 2,000, one stack trace per
// call site), its list window, its popup's counters and edge snapping, and lines from many threads.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "WorldFixture.h"
#include "engine/Console/LogConsoleItem.h"
#include "engine/Console/LogConsoleManager.h"
#include "engine/Console/LogConsoleOverlay.h"
#include "engine/Console/LogConsolePopup.h"
#include "engine/Console/LogConsoleWindow.h"
#include "engine/GameObject.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "platform/LogSink.h"
#include "platform/RecordingClipboard.h"

namespace {

using Engine::LogConsoleManager;
using Engine::LogType;
using Engine::Ui::Vec2;

// Each helper is a single call site whoever calls it, so lines from FirstPlace share one stack
// trace and lines from SecondPlace have another. The tests also match the name FirstPlace in
// traces, so renaming it breaks them.
void FirstPlace(const std::string& text) { Platform::LogSink::Instance().Error(text); }
void SecondPlace(const std::string& text) { Platform::LogSink::Instance().Error(text); }

class LogConsoleTest : public WorldFixture {
protected:
    LogConsoleTest() {
        auto& root = World().CreateObject("Console");
        // Build creates the manager, so Instance can be asked for it only afterwards.
        Engine::LogConsoleOverlay::Build(root, nullptr, Engine::LogConsoleOverlay::Classes::Package());
        manager = LogConsoleManager::Instance();
        // Copies go to a recording clipboard, where a test can read them back.
        manager->Clipboard = clipboard;
        // The device's whole 1080 x 1920 screen at the reference scale.
        root.GetComponent<Engine::Ui::Canvas>()->SetScreenSize({1080, 1920});
        Frame();
    }

    Engine::LogConsolePopup& Popup() { return *manager->Popup.Get(); }
    Engine::LogConsoleWindow& Window() { return *manager->Window.Get(); }

    LogConsoleManager* manager = nullptr;
    std::shared_ptr<Platform::RecordingClipboard> clipboard = std::make_shared<Platform::RecordingClipboard>();
};

TEST_F(LogConsoleTest, KeepsTheNewest2000WithOneStackTracePerCallSite) {
    for (int i = 1; i <= 2003; ++i) FirstPlace("line " + std::to_string(i));
    SecondPlace("line 2003");
    const auto entries = manager->Entries();
    ASSERT_EQ(entries.size(), LogConsoleManager::MaxEntries);
    EXPECT_EQ(entries.front().Message, "line 5");
    EXPECT_EQ(entries.back().Message, "line 2003");
    // The last two entries have the same text but come from different helpers, so a difference
    // between their traces can only come from the call site.
    const auto& first = entries[entries.size() - 2].StackTrace;
    const auto& second = entries.back().StackTrace;
    EXPECT_TRUE(std::regex_search(first, std::regex(R"(FirstPlace .*tests/engine_ui/LogConsoleTest\.cpp:\d+\))")))
        << first;
    EXPECT_NE(first, second) << "another call site, another trace";
    EXPECT_EQ(entries.front().StackTrace, first) << "the same call site, the same trace";
    EXPECT_EQ(entries.back().Type, LogType::Error);
    // The list counts cover what is still held, while the received counts also include the four
    // dropped lines.
    EXPECT_EQ(manager->ListCounts().Errors, 2000);
    EXPECT_EQ(manager->ReceivedCounts().Errors, 2004);
}

TEST_F(LogConsoleTest, TheWindowListsCopiesExpandsAndClears) {
    Platform::LogSink::Instance().Info("plain");
    Platform::LogSink::Instance().Warning("careful");
    FirstPlace("broken");
    manager->OpenWindow();
    EXPECT_FALSE(Popup().IsVisible()) << "the window covers the popup";
    const auto& rows = Window().Rows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(Engine::LogConsoleWindow::RowsPerPage));
    std::vector<std::string> shown;
    // The rows are a fixed set and unused ones are inactive, so only active rows tell what is on
    // show.
    for (const auto& row : rows)
        if (row->Owner().ActiveSelf()) shown.push_back(row->MessageText->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"plain", "careful", "broken"}));
    EXPECT_EQ(Window().CountersText->GetText(), "Log 1   Warning 1   Error 1");

    // Rows run from oldest to newest, so index 2 is "broken".
    auto& row = *rows[2].Get();
    EXPECT_FALSE(row.StackTraceText->Owner().ActiveSelf());
    row.ExpandButton->OnClick().Invoke();
    EXPECT_TRUE(rows[2]->Expanded());
    EXPECT_NE(rows[2]->StackTraceText->GetText().find("FirstPlace"), std::string::npos);
    rows[2]->CopyButton->OnClick().Invoke();
    ASSERT_EQ(clipboard->Writes().size(), 1u);
    // The whole text must match: a time with milliseconds, the message, a line break and the
    // trace. A dot does not match a line break here, so the trace has to be a single line.
    EXPECT_TRUE(std::regex_match(clipboard->GetText(),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}: broken\nFirstPlace \(at .*\))")))
        << clipboard->GetText();

    Window().ClearButton->OnClick().Invoke();
    EXPECT_EQ(manager->EntryCount(), 0u);
    EXPECT_EQ(Window().CountersText->GetText(), "Log 0   Warning 0   Error 0");
    // The same rows remain after clearing; they are only switched off.
    for (const auto& each : rows) EXPECT_FALSE(each->Owner().ActiveSelf());
    EXPECT_EQ(Engine::LogConsoleItem().CopyText(), "") << "a row that shows nothing copies nothing";

    Window().CloseButton->OnClick().Invoke();
    EXPECT_FALSE(manager->IsWindowOpen());
    EXPECT_TRUE(Popup().IsVisible()) << "closing the window shows the popup";
}

TEST_F(LogConsoleTest, PagesTurnOverTheNewestMessages) {
    for (int i = 1; i <= 30; ++i) FirstPlace("m" + std::to_string(i));
    manager->OpenWindow();
    // The newest message on a page is in its last active row, so the loop keeps overwriting until
    // it gets there.
    const auto lastShown = [&] {
        std::string last;
        for (const auto& row : Window().Rows())
            if (row->Owner().ActiveSelf()) last = row->MessageText->GetText();
        return last;
    };
    EXPECT_EQ(lastShown(), "m30");
    Window().OlderButton->OnClick().Invoke();
    // Going from m30 to m18 shows twelve messages to a page, so 30 messages make three pages: m19
    // to m30, m7 to m18, and m1 to m6.
    EXPECT_EQ(lastShown(), "m18");
    Window().OlderButton->OnClick().Invoke();
    Window().OlderButton->OnClick().Invoke();
    // Pages count from 0 at the newest, and the second of these two clicks has nowhere to go. The
    // label counts from 1, hence 3 / 3.
    EXPECT_EQ(Window().Page(), 2) << "no page beyond the oldest";
    EXPECT_EQ(Window().PageText->GetText(), "3 / 3");
    Window().NewerButton->OnClick().Invoke();
    EXPECT_EQ(lastShown(), "m18");
}

TEST_F(LogConsoleTest, ThePopupCountsWhatCameSinceItsReset) {
    Platform::LogSink::Instance().Info("a");
    Platform::LogSink::Instance().Warning("b");
    FirstPlace("c");
    FirstPlace("d");
    EXPECT_EQ(Popup().Counts(), (Engine::LogConsoleCounts{})) << "counters change on the main thread's frame";
    Frame();
    // In order: plain lines, warnings, errors.
    EXPECT_EQ(Popup().Counts(), (Engine::LogConsoleCounts{1, 1, 2}));
    EXPECT_EQ(Popup().ErrorCountText->GetText(), "2");
    Popup().ResetCounters();
    // Only this line follows the reset, so the earlier four must not come back with the next
    // frame.
    FirstPlace("e");
    Frame();
    EXPECT_EQ(Popup().Counts(), (Engine::LogConsoleCounts{0, 0, 1}));
}

TEST_F(LogConsoleTest, ThePopupSnapsToTheNearestSafeAreaEdge) {
    // A 96 px notch at the top: the safe area ends at 1824.
    Popup().SafeArea = [] { return Engine::Ui::Rect{0, 0, 1080, 1824}; };
    auto& rect = *Popup().GetComponent<Engine::Ui::RectTransform>();
    // The anchored position is the popup's centre, so its resting places lie half its size plus
    // the gap inside each edge.
    const Vec2 half = rect.Size() / 2;
    const float gap = Engine::LogConsolePopup::EdgeGap;
    const float left = half.x + gap, right = 1080 - half.x - gap, bottom = half.y + gap, top = 1824 - half.y - gap;
    struct Case {
        Vec2 from;
        Vec2 to;
    };
    // Only the coordinate towards the nearest edge changes; the other is kept. The last two cases
    // start outside the safe area and must be brought back inside. For (200, 900) the left edge is
    // 200 away and the others at least 880.
    for (const Case& c : {Case{{200, 900}, {left, 900}}, Case{{1000, 700}, {right, 700}},
                          Case{{540, 100}, {540, bottom}}, Case{{540, 1900}, {540, top}},
                          Case{{-400, 900}, {left, 900}}}) {
        rect.SetAnchoredPosition(c.from);
        // Show places the popup at once, so no frame is needed before reading the position.
        Popup().Show();
        EXPECT_NEAR(rect.AnchoredPosition().x, c.to.x, 0.01f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(rect.AnchoredPosition().y, c.to.y, 0.01f) << c.from.x << "," << c.from.y;
    }

    // Dragged and let go, it glides to the edge over its snap time.
    Engine::PointerEventData drag;
    // The popup still stands where the last case left it, at the left edge with y 900.
    Popup().OnBeginDrag(drag);
    EXPECT_TRUE(Popup().IsBeingDragged());
    drag.delta = {400, -800};  // pixels: right and up
    Popup().OnDrag(drag);
    EXPECT_NEAR(rect.AnchoredPosition().x, left + 400, 0.01f);
    // Pointer y grows downwards and canvas y upwards, so -800 turns 900 into 1700. The screen has
    // the reference size, so one pixel is one canvas unit.
    EXPECT_NEAR(rect.AnchoredPosition().y, 1700, 0.01f);
    Popup().OnEndDrag(drag);
    EXPECT_FALSE(Popup().IsBeingDragged());
    const Vec2 dropped = rect.AnchoredPosition();
    // Half the snap time must leave the popup on its way: moved from where it was dropped, but not
    // yet at the edge.
    Frame(Engine::LogConsolePopup::SnapSeconds / 2);
    EXPECT_NE(rect.AnchoredPosition().y, dropped.y);
    EXPECT_LT(rect.AnchoredPosition().y, top);
    // More time than the glide has left, so this also checks that it stops at the edge without
    // overshooting.
    Frame(Engine::LogConsolePopup::SnapSeconds);
    // From 1700 the safe area's top at 1824 is 124 away, while the left edge is more than 400
    // away.
    EXPECT_NEAR(rect.AnchoredPosition().y, top, 0.01f) << "nearest to the top edge";
}

TEST_F(LogConsoleTest, EightThreadsLoggingAtOnceLoseNothingTheListCanHold) {
    // 3200 lines in total, more than the list can hold, so the counters must reach 3200 while the
    // list stops at its limit.
    constexpr int Threads = 8, Lines = 400;
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < Lines; ++i) FirstPlace("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    // Frames run while the writers are still logging, so reading the log overlaps with writing to
    // it.
    for (int i = 0; i < 50; ++i) Frame(0.01);
    for (auto& writer : writers) writer.join();
    // Runs after the joins so that lines logged since the last frame reach the popup's counters
    // before they are checked.
    Frame();
    EXPECT_EQ(manager->ReceivedCounts().Errors, Threads * Lines);
    EXPECT_EQ(manager->EntryCount(), LogConsoleManager::MaxEntries);
    EXPECT_EQ(Popup().Counts().Errors, Threads * Lines);
    // Starting from 0 also requires the first id to be above 0. The strict comparison rules out
    // duplicates as well as lines out of order.
    std::uint64_t previous = 0;
    for (const auto& entry : manager->Entries()) {
        EXPECT_GT(entry.Id, previous) << "in arrival order";
        previous = entry.Id;
    }
}

TEST_F(LogConsoleTest, AGoneConsoleTakesNoMoreLines) {
    World().Destroy(manager->Owner());
    // The thread logs while the frame below is processed, so lines can arrive during the console's
    // removal.
    std::thread writer([] {
        for (int i = 0; i < 200; ++i) FirstPlace("late");
    });
    Frame();
    // Joining before the next console is built keeps late lines out of it; otherwise its count
    // could exceed 1.
    writer.join();
    // Asks Instance because the fixture's own manager pointer still refers to the destroyed
    // console.
    EXPECT_EQ(LogConsoleManager::Instance(), nullptr);
    auto& again = World().CreateObject("Console");
    Engine::LogConsoleOverlay::Build(again, nullptr, Engine::LogConsoleOverlay::Classes::Package());
    FirstPlace("new");
    // Stops the test here on null, as the next line dereferences the pointer.
    ASSERT_NE(LogConsoleManager::Instance(), nullptr);
    EXPECT_EQ(LogConsoleManager::Instance()->EntryCount(), 1u);
}

}  // namespace
