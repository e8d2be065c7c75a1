/*
 * Debug page that fires native dialogs and shows what came back. The buttons send requests whose
 * callbacks write into the page's fields, and the text rows read those fields through lambdas.
 * Callbacks can outlive the page, so they hold an engine handle and look the page up again before
 * touching it. The five-notice test gives every notice its own decimal digit, so the sum shows
 * which ones answered.
 */
#include "Tarrow/Modules/NativePopups/NativePopupsDebugMenu.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Framework/ModuleNotInitializedException.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::NativePopups {

namespace {

// Nothing refers to this object; it exists for its constructor, which runs during static
// initialization.
const DebugMenu::DebugPageRegistrar<NativePopupsDebugMenu> registrar;

std::string Bold(const std::string& text) {
    return "<b>" + text + "</b>";
}

// Reads the slot directly, as NativePopups::Filled() is private, and raises the same exception
// when it is empty.
INativePopups& Popups() {
    const auto& popups = ServiceLocator<INativePopups>::Instance();
    if (!popups) throw ModuleNotInitializedException("Tarrow.Modules.NativePopups.INativePopups");
    return *popups;
}

}  // namespace

void NativePopupsDebugMenu::Start() {
    RebuildPage();
}

void NativePopupsDebugMenu::RebuildPage() {
    // Clearing first keeps a second rebuild from adding every row again.
    ClearPage();
    AddText("Last Response", [this] { return _response.value_or(""); });
    AddText("Test 5 Popups", [this] { return TestStatus(_noticesResponseSum, _noticesResponseCount); });
    AddButton("Notify", Bind("Notify", [this] { Notify(); }));
    AddButton("Question", Bind("Question", [this] { Question(); }));
    AddButton("Test 5 Notices", Bind("TestFiveNotices", [this] { TestFiveNotices(); }));
}

void NativePopupsDebugMenu::Notify() {
    Engine::Handle<NativePopupsDebugMenu> self(this);
    Popups().Notify("Notify Title", "Notify Message Notify Message Notify Message Notify Message", "OK", [self] {
        if (auto* page = self.Get()) page->_response = "Notify OK";
    });
}

void NativePopupsDebugMenu::Question() {
    Engine::Handle<NativePopupsDebugMenu> self(this);
    // Builds one callback per button. Only the pointer is captured, so the text must outlive the
    // dialog, as string literals do.
    const auto answer = [self](const char* text) {
        return [self, text] {
            if (auto* page = self.Get()) page->_response = text;
        };
    };
    Popups().Question("Question Title", "Question Message Question Message Question Message Question Message", "YES",
                      answer("Question YES"), "NO", answer("Question NO"));
}

void NativePopupsDebugMenu::TestFiveNotices() {
    // Leaving -1 turns the row from "Not Started" into "Responses 0 / 5".
    _noticesResponseSum = 0;
    _noticesResponseCount = 0;
    // Each callback keeps its own copy of the run number, to compare with the page's current one.
    const int run = ++_noticesRun;
    Engine::Handle<NativePopupsDebugMenu> self(this);
    int weight = 1;
    // Notice n adds 10^(n-1), so notice 3 adds 100. If notice 2 answered twice and notice 3 never,
    // the count would be 5 but the sum 11021, not 11111.
    for (int n = 1; n <= NoticesInTest; ++n, weight *= 10) {
        const std::string number = std::to_string(n);
        Popups().Notify("Notify " + number + " Title", "Notify " + number + " Message", "OK",
                        [self, run, weight, text = "Notify " + number + " OK"] {
                            auto* page = self.Get();
                            if (!page) return;
                            page->_response = text;
                            // A late answer from an earlier run still shows as the last response
                            // but leaves the sum and count alone.
                            if (run != page->_noticesRun) return;
                            page->_noticesResponseSum += weight;
                            ++page->_noticesResponseCount;
                        });
    }
}

std::string NativePopupsDebugMenu::TestStatus(int sum, int count) {
    if (sum == -1) return "Not Started";
    const std::string shownSum = Bold(DebugColorHelper::White(std::to_string(sum)));
    // No verdict before five answers; a surplus answer afterwards pushes the sum past 11111 and
    // turns SUCCESS into FAIL.
    if (count < NoticesInTest)
        return DebugColorHelper::Gray("Responses " + Bold(DebugColorHelper::White(std::to_string(count))) + " / " +
                                      std::to_string(NoticesInTest) + "\nSum " + shownSum);
    if (sum == ExpectedSum) return Bold(DebugColorHelper::Green("SUCCESS"));
    return DebugColorHelper::Gray(Bold(DebugColorHelper::Red("FAIL")) + "\nSum " + shownSum);
}

}  // namespace Tarrow::Modules::NativePopups
