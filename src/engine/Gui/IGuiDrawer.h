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
    // False while the drawer would draw nothing new (nothing at all, or just what the last drawn frame
    // already shows), so an idle frame need not walk the scene for it.
    virtual bool HasSomethingToDraw() const { return true; }
};

}  // namespace Engine::Gui
