#pragma once
// The round results as the game view opens them behind the round's end animation; the panel itself
// lives with the screens as a component.
namespace Hearts {

class IEndRoundPanel {
public:
    virtual ~IEndRoundPanel() = default;
    virtual void Show() = 0;
};

}  // namespace Hearts
