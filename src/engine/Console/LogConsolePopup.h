#pragma once
// The console's floating popup: counters of the messages that arrived since its last reset, dragged by
// the finger and snapped to the nearest edge of the safe area when let go (animated) or when shown (at
// once). Hidden, it is transparent and lets presses through. Main thread only.

#include <functional>

#include "engine/Component.h"
#include "engine/Console/LogConsoleCounts.h"
#include "engine/Handle.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/Ui/Rect.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Engine {

class LogConsoleManager;

class LogConsolePopup : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_TYPE_NAME("Engine.LogConsolePopup")

public:
    static constexpr double SnapSeconds = 0.25;
    // Canvas units between the popup and the edge it snaps to.
    static constexpr float EdgeGap = 8;

    Handle<LogConsoleManager> Manager;
    Handle<Ui::CanvasGroup> Group;
    Handle<Ui::Text> LogCountText;
    Handle<Ui::Text> WarningCountText;
    Handle<Ui::Text> ErrorCountText;
    // The safe area in screen pixels from the bottom-left corner; none takes the whole screen.
    std::function<Ui::Rect()> SafeArea;

    // Visible and touchable, snapped to the nearest edge at once.
    virtual void Show();
    void Hide();
    bool IsVisible() const;
    // To the nearest edge of the safe area, at once or over SnapSeconds.
    void UpdatePosition(bool immediately);
    // The counters start again from what has been received so far.
    void ResetCounters();
    // What the manager has received in all; the counters show what came since their reset.
    void SetReceived(const LogConsoleCounts& received);
    LogConsoleCounts Counts() const { return received_.Since(base_); }
    bool IsBeingDragged() const { return dragging_; }

    // The place the popup snaps to from where it is now (anchored position, canvas units).
    Ui::Vec2 SnapTarget() const;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void Update() override;
    void ShowCounts();

private:
    Ui::RectTransform* RectOf() const;
    void SetVisible(bool visible);

    LogConsoleCounts received_;
    LogConsoleCounts base_;
    bool dragging_ = false;
    bool moving_ = false;
    double moveElapsed_ = 0;
    Ui::Vec2 moveFrom_{};
    Ui::Vec2 moveTo_{};
};

}  // namespace Engine
