/*
 * Shows one page of the manager's entries in a fixed set of reused rows. Button and row callbacks
 * change only the page number, the expanded ids or the manager, and those that alter the list's
 * look end in Refresh, which rebuilds the page from the manager's current entries.
 */
#include "engine/Console/LogConsoleWindow.h"

#include <algorithm>
#include <string>

#include "engine/Console/LogConsoleItem.h"
#include "engine/Console/LogConsoleManager.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Engine {

void LogConsoleWindow::Awake() {
    if (auto* button = ClearButton.Get()) button->OnClick().AddListener([this] {
        if (auto* manager = Manager.Get()) manager->ClearLogs();
        expanded_.clear();
        page_ = 0;
        Refresh();
    });
    if (auto* button = CloseButton.Get()) button->OnClick().AddListener([this] {
        if (auto* manager = Manager.Get()) manager->CloseWindow();
    });
    if (auto* button = OlderButton.Get()) button->OnClick().AddListener([this] { ShowOlder(); });
    if (auto* button = NewerButton.Get()) button->OnClick().AddListener([this] { ShowNewer(); });
}

void LogConsoleWindow::EnsureRows() {
    auto* root = RowsRoot.Get();
    // Rows are made once, at the first refresh that has both a root and a factory; until then a
    // later refresh tries again.
    if (!root || !MakeRow || !rows_.empty()) return;
    for (int i = 0; i < RowsPerPage; ++i) {
        LogConsoleItem& row = MakeRow(*root);
        row.OnCopy = [this](const LogConsoleItem& item) {
            if (auto* manager = Manager.Get()) manager->Copy(item.CopyText());
        };
        row.OnExpand = [this](const LogConsoleItem& item) {
            const auto id = item.Entry().Id;
            // erase returns 0 when the id was absent, so each press toggles it. Ids are kept
            // instead of rows because a row shows another message after a page turn.
            if (!expanded_.erase(id)) expanded_.insert(id);
            Refresh();
        };
        rows_.emplace_back(row);
    }
}

void LogConsoleWindow::ShowOlder() {
    ++page_;
    Refresh();
}

void LogConsoleWindow::ShowNewer() {
    page_ = std::max(0, page_ - 1);
    Refresh();
}

void LogConsoleWindow::Refresh() {
    auto* manager = Manager.Get();
    if (!manager) return;
    EnsureRows();
    const auto entries = manager->Entries();
    const int count = static_cast<int>(entries.size());
    const int pages = std::max(1, (count + RowsPerPage - 1) / RowsPerPage);
    // ShowOlder may step past the last page, and the list may have shrunk since; both are
    // corrected here.
    page_ = std::clamp(page_, 0, pages - 1);
    // Oldest first on the page, the newest message at the bottom of page 0.
    const int end = count - page_ * RowsPerPage;
    // With 30 entries there are 3 pages: page 0 covers indices 18 to 29, page 2 has end 6 and
    // begin 0, so its last 6 rows are hidden.
    const int begin = std::max(0, end - RowsPerPage);
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        LogConsoleItem* row = rows_[static_cast<size_t>(i)].Get();
        if (!row) continue;
        const int index = begin + i;
        const bool shown = index < end;
        row->Owner().SetActive(shown);
        if (!shown) continue;
        const auto& entry = entries[static_cast<size_t>(index)];
        row->SetContent(entry, entry.Timestamp.empty() ? std::nullopt : std::optional(entry.Timestamp), index,
                        expanded_.contains(entry.Id));
    }
    const auto counts = manager->ListCounts();
    if (auto* text = CountersText.Get())
        text->SetText("Log " + std::to_string(counts.Logs) + "   Warning " + std::to_string(counts.Warnings) +
                      "   Error " + std::to_string(counts.Errors));
    if (auto* text = PageText.Get()) text->SetText(std::to_string(page_ + 1) + " / " + std::to_string(pages));
}

}  // namespace Engine
