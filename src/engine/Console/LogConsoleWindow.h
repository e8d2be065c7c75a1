#pragma once
// The console's list window: a page of rows over the newest messages (Older and Newer turn pages), the
// counters of what the list holds, Clear and Close. A row's press shows or hides its stack trace.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine::Ui {
class Button;
class Text;
}  // namespace Engine::Ui

namespace Engine {

class GameObject;
class LogConsoleItem;
class LogConsoleManager;

class LogConsoleWindow : public Component {
    ENGINE_TYPE_NAME("Engine.LogConsoleWindow")

public:
    static constexpr int RowsPerPage = 12;

    Handle<LogConsoleManager> Manager;
    Handle<GameObject> RowsRoot;
    Handle<Ui::Text> CountersText;
    Handle<Ui::Text> PageText;
    Handle<Ui::Button> ClearButton;
    Handle<Ui::Button> CloseButton;
    Handle<Ui::Button> OlderButton;
    Handle<Ui::Button> NewerButton;
    // Makes one row under the parent (the overlay's row template).
    std::function<LogConsoleItem&(GameObject& parent)> MakeRow;

    void Refresh();
    void ShowOlder();
    void ShowNewer();
    int Page() const { return page_; }
    const std::vector<Handle<LogConsoleItem>>& Rows() const { return rows_; }

protected:
    void Awake() override;

private:
    void EnsureRows();

    std::vector<Handle<LogConsoleItem>> rows_;
    std::set<std::uint64_t> expanded_;
    int page_ = 0;  // 0 shows the newest messages
};

}  // namespace Engine
