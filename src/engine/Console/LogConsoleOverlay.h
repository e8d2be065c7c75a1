#pragma once
// Builds the console overlay: the manager on a screen-space canvas, the list window (hidden) with its row
// template, and the popup. The classes of manager, row and popup are given, so that an extension of the
// package builds the same overlay with its own classes in their place.

#include <functional>

namespace Engine::Ui {
class Button;
}

namespace Engine {

class Font;
class GameObject;
class LogConsoleItem;
class LogConsoleManager;
class LogConsolePopup;

class LogConsoleOverlay {
public:
    static constexpr int CanvasSortingOrder = 30010;
    static constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;

    struct Classes {
        std::function<LogConsoleManager&(GameObject& root)> Manager;
        std::function<LogConsoleItem&(GameObject& row)> Item;
        // Given the popup's own close button.
        std::function<LogConsolePopup&(GameObject& popup, Ui::Button& close)> Popup;

        // The package's own classes.
        static Classes Package();
    };

    // Fills `root` (an object just made, inactive until the end).
    static void Build(GameObject& root, const Font* font, const Classes& classes);
};

}  // namespace Engine
