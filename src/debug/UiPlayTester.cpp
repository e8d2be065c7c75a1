/*
 * Drives a debug panel that starts the play tests and shows their results as coloured text. Awake
 * hides the panel and connects its buttons; a routine started on enabling then polls PlayTester
 * and rewrites the text while the panel is visible. The tester and the console are looked up anew
 * at each use, so either may be absent.
 */
#include "debug/UiPlayTester.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/Color.h"
#include "debug/DebugConsole.h"
#include "debug/PlayTester.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "engine/Wait.h"
#include "ui_toolkit/UiUtility.h"

namespace Hearts {

namespace {
constexpr Tarrow::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Tarrow::Color Green{0, 1, 0, 1};
constexpr Tarrow::Color Red{1, 0, 0, 1};
}  // namespace

void UiPlayTester::Awake() {
    if (auto* content = Content.Get()) content->SetActive(false);
    if (auto* button = RunAll.Get()) button->OnClick().AddListener([this] { OnRunAll(); });
    if (auto* button = OpenConsole.Get()) button->OnClick().AddListener([this] { OnOpenConsole(); });
    if (auto* button = CloseButton.Get()) button->OnClick().AddListener([this] { Close(); });
}

void UiPlayTester::OnEnable() {
    StartRoutine(UpdateLoop());
}

Engine::Routine UiPlayTester::UpdateLoop() {
    // The first refresh comes a frame after enabling at the earliest, not inside OnEnable.
    co_await Engine::Wait::NextFrame();
    while (true) {
        // Hidden content skips building the text, but the loop keeps ticking, so a reopened panel
        // refreshes within one interval.
        if (Content && Content->ActiveInHierarchy()) UpdateInfo();
        co_await Engine::Wait::SecondsUnscaled(updateInterval);
    }
}

void UiPlayTester::Open() {
    if (auto* content = Content.Get()) content->SetActive(true);
}

void UiPlayTester::Close() {
    if (auto* content = Content.Get()) content->SetActive(false);
}

void UiPlayTester::OnRunAll() {
    auto* tester = PlayTester::Instance();
    if (!tester) {
        Tarrow::Debug::LogWarning("UiPlayTester: there is no play tester to run");
        return;
    }
    tester->RunTests();
}

void UiPlayTester::OnOpenConsole() {
    auto* console = DebugConsole::Instance();
    if (!console) {
        Tarrow::Debug::LogWarning("UiPlayTester: there is no debug console to open");
        return;
    }
    console->Open();
}

void UiPlayTester::OpenAndRunAll() {
    if (auto* console = DebugConsole::Instance()) console->Close();
    Open();
    OnRunAll();
}

// Empty without a tester. Each group holds indices into the tester's Jobs, which its lines are
// built from.
std::string UiPlayTester::InfoText() {
    const auto* tester = PlayTester::Instance();
    if (!tester) return {};
    using UiToolkit::UiUtility;
    std::string text;
    bool first = true;
    for (const auto& group : tester->TypedJobs) {
        if (!first) text += "\n";
        first = false;
        text += UiUtility::ColoredText(group.Class.FullName, Yellow);
        for (size_t index : group.Jobs) {
            if (index >= tester->Jobs.size()) continue;
            // Must stay a reference: the running job is recognised below by its address, which a
            // copy would never match.
            const auto& job = tester->Jobs[index];
            text += "\n";
            // Success has a third state besides true and false, for a job without a result: it
            // shows ">" while current, otherwise "-".
            if (job.Success == true)
                text += UiUtility::ColoredText(" OK ", Green);
            else if (job.Success == false)
                text += UiUtility::ColoredText(" FAIL ", Red);
            else if (&job == tester->CurrentJob())
                text += " > ";
            else
                text += " - ";
            text += job.Method.Name;
        }
    }
    return text;
}

void UiPlayTester::UpdateInfo() {
    if (auto* info = Info.Get()) info->SetText(InfoText());
}

}  // namespace Hearts
