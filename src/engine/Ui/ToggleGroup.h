#pragma once
// Keeps at most one of its toggles on.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine::Ui {

class Toggle;

class ToggleGroup : public Component {
    ENGINE_TYPE_NAME("Engine.Ui.ToggleGroup")

public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

    // Toggle's side of the bond.
    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // `toggle` went on: the others go off (with their value changes).
    void NotifyToggleOn(const Toggle& toggle);

private:
    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace Engine::Ui
