#pragma once
// Runs its click listeners on a click while interactable; its target graphic takes the disabled colour
// while it is not.

#include "engine/Handle.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/UiEvent.h"

namespace Engine::Ui {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE_NAME("Engine.Ui.Button")

public:
    UiEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(const PointerEventData& data) override;

    // The graphic tinted by the button's state (its normal colour is the graphic's own).
    void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
    Color DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color color) { disabledColor_ = color; }
    // The colour the target graphic shows now.
    Color TintFor(Color normal) const;

private:
    UiEvent<> onClick_;
    Handle<Graphic> target_;
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace Engine::Ui
