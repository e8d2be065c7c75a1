#pragma once
// On or off, flipped by a click while interactable; its check graphic shows while on. In a group, turning
// one on turns the others off, and the one that is on cannot be clicked off unless the group allows it.

#include "engine/Handle.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/ToggleGroup.h"
#include "engine/Ui/UiEvent.h"

namespace Engine::Ui {

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE_NAME("Engine.Ui.Toggle")

public:
    bool IsOn() const { return isOn_; }
    // Raises the value change when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& data) override;

private:
    void Set(bool on, bool notify);

    bool isOn_ = false;
    UiEvent<bool> onValueChanged_;
    Handle<ToggleGroup> group_;
    Handle<Graphic> check_;
};

}  // namespace Engine::Ui
