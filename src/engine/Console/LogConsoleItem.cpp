/*
 * Fills a reusable row from an entry and forwards its two buttons to callbacks read at click time,
 * so the window may set them after Awake. A part whose handle is empty is skipped. The row keeps
 * its own copy of the entry, from which the copied text is built.
 */
#include "engine/Console/LogConsoleItem.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Engine {

namespace {

Ui::Color ColorOf(LogType type) {
    if (IsErrorType(type)) return {1, 0.45f, 0.45f, 1};
    if (type == LogType::Warning) return {1, 0.92f, 0.35f, 1};
    return {0.92f, 0.92f, 0.92f, 1};
}

}  // namespace

void LogConsoleItem::Awake() {
    if (auto* button = CopyButton.Get()) button->OnClick().AddListener([this] {
        if (OnCopy) OnCopy(*this);
    });
    if (auto* button = ExpandButton.Get()) button->OnClick().AddListener([this] {
        if (OnExpand) OnExpand(*this);
    });
}

void LogConsoleItem::SetContent(const LogConsoleEntry& entry, std::optional<std::string> timestamp, int index,
                                bool expanded) {
    entry_ = entry;
    index_ = index;
    expanded_ = expanded;
    if (auto* text = TimestampText.Get()) text->SetText(timestamp.value_or(""));
    if (auto* text = MessageText.Get()) {
        text->SetText(entry.Message);
        text->SetColor(ColorOf(entry.Type));
    }
    if (auto* text = StackTraceText.Get()) {
        // Collapsing empties only the shown text; entry_ keeps the trace, so copying includes it
        // either way.
        text->SetText(expanded ? entry.StackTrace : "");
        text->Owner().SetActive(expanded);
    }
    // Even and odd rows alternate in colour. For an index of -1 the remainder is -1, which picks
    // the second colour.
    if (auto* image = Background.Get())
        image->SetColor(index % 2 == 0 ? Ui::Color{0.1f, 0.11f, 0.13f, 0.96f} : Ui::Color{0.14f, 0.15f, 0.18f, 0.96f});
}

std::string LogConsoleItem::CopyText() const {
    // A row that shows nothing copies nothing.
    if (index_ < 0) return {};
    std::string text;
    // Without a full timestamp, the message "Saved" and an empty trace give "Saved" and a line
    // break.
    if (!entry_.FullTimestamp.empty()) text = entry_.FullTimestamp + ": ";
    text += entry_.Message;
    text += "\n";
    text += entry_.StackTrace;
    return text;
}

}  // namespace Engine
