#pragma once
// The themes tutorial as the game view asks it at every round start; the component lives with the screens.
namespace Hearts {

class IThemesTutorial {
public:
    virtual ~IThemesTutorial() = default;
    // True when the tutorial took this round start (it shows the pass panel itself then).
    virtual bool TryShowTutorial() = 0;
};

}  // namespace Hearts
