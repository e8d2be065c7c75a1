#pragma once
// Puts the utility sheet on the panels' canvas: a backdrop, the sheet itself with its header (back arrow
// and previous title, title, control) and the area its screens slide in. Screens are added by their
// builders through AddScreen before the sheet's holder starts (Start).
#include <string>

#include "engine/GameObject.h"
#include "screens/panels/PanelArt.h"
#include "screens/sheet/UtilsHeaderControlType.h"

namespace Hearts {

class UiUtilityPanel;
class UiUtilsSwitcher;

class UtilitySheet {
public:
    struct Parts {
        Engine::GameObject* Holder = nullptr;
        UiUtilsSwitcher* Switcher = nullptr;
        Engine::GameObject* Screens = nullptr;  // where the screens' holders sit
    };

    static Parts Build(PanelArt& art, Engine::GameObject& canvas);
    // An inactive screen holder filling the screen area, with the moving content the sheet slides.
    static Engine::GameObject& ScreenHolder(PanelArt& art, const Parts& sheet, const std::string& name);
    // Joins a screen made on a holder to the sheet, with its header title and control.
    static void Attach(const Parts& sheet, UiUtilityPanel& screen, const char* titleKey,
                       UtilsHeaderControlType controlType = UtilsHeaderControlType::Button,
                       const char* controlKey = "");
    // Once every screen is attached: the sheet wires itself and deactivates them.
    static void Start(const Parts& sheet);

    template <class T>
    static T& AddScreen(PanelArt& art, const Parts& sheet, const std::string& name, const char* titleKey,
                        UtilsHeaderControlType controlType = UtilsHeaderControlType::Button,
                        const char* controlKey = "") {
        auto& screen = ScreenHolder(art, sheet, name).template AddComponent<T>();
        Attach(sheet, screen, titleKey, controlType, controlKey);
        return screen;
    }
};

}  // namespace Hearts
