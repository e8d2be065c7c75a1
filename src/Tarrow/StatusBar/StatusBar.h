#pragma once
// Decides once, after the first scene has loaded, whether the Android status bar shows over the game:
// only when the app configuration asks for it and the screen has a cut-out at the top. The app registers
// Initialize as its start-up hook (a hook in this file would be left out of the link).

namespace Tarrow::TarrowPlugins::StatusBarManager {

class StatusBar {
public:
    static void Initialize();
};

}  // namespace Tarrow::TarrowPlugins::StatusBarManager
