#pragma once
// One row of the console's list: timestamp, message and (when expanded) stack trace, coloured by kind,
// with a copy button. Rows are reused: the window hands each the entry it now shows.

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Console/LogConsoleEntry.h"
#include "engine/Handle.h"

namespace Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Engine::Ui

namespace Engine {

class LogConsoleItem : public Component {
    ENGINE_TYPE_NAME("Engine.LogConsoleItem")

public:
    Handle<Ui::Text> TimestampText;
    Handle<Ui::Text> MessageText;
    Handle<Ui::Text> StackTraceText;
    Handle<Ui::Button> CopyButton;
    Handle<Ui::Button> ExpandButton;
    Handle<Ui::Image> Background;

    virtual void SetContent(const LogConsoleEntry& entry, std::optional<std::string> timestamp, int index,
                            bool expanded);
    const LogConsoleEntry& Entry() const { return entry_; }
    int Index() const { return index_; }
    bool Expanded() const { return expanded_; }
    // Empty for a row that shows no entry; else the full timestamp and ": " when the entry has one, then the message, a line break and the trace.
    std::string CopyText() const;
    // Where the row's buttons lead (set by the window).
    std::function<void(const LogConsoleItem&)> OnCopy;
    std::function<void(const LogConsoleItem&)> OnExpand;

protected:
    void Awake() override;

private:
    LogConsoleEntry entry_;
    int index_ = -1;
    bool expanded_ = false;
};

}  // namespace Engine
