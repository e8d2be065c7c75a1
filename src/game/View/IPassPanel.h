#pragma once
// The pass step's overlay as the game view drives it; the panel itself, a component, lives with the
// screens.
namespace Hearts {

class IPassPanel {
public:
    virtual ~IPassPanel() = default;
    // Both queue their step and a fade's delay on the table queue.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Hearts
