#pragma once
// A component that draws immediate-mode controls. The GUI pass calls OnGUI on every active, enabled
// component that implements it, in creation order, once per rendered frame (see ImmediateGui for the two
// sweeps inside one call).

namespace Engine::Gui {

class ImmediateGui;

class IGuiDrawer {
public:
    virtual ~IGuiDrawer() = default;
    virtual void OnGUI(ImmediateGui& gui) = 0;
};

}  // namespace Engine::Gui
