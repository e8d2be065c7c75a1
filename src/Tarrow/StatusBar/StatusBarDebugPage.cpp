/*
 * Offers buttons that send one status bar change each through an Applier, and two texts that show
 * the last values stored for the older window calls.
 */
#include "Tarrow/StatusBar/StatusBarDebugPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/StatusBar/StatusBarAndroid.h"

namespace Tarrow::TarrowPlugins::StatusBarManager {

namespace {
const DebugMenu::DebugPageRegistrar<StatusBarDebugPage> registrar;
}

void StatusBarDebugPage::Start() {
    AddLongText("Status bar visibility", "");
    AddButton("Visible", Bind("Visible", [] { StatusBarAndroid::Applier().SetStatusBarVisibility(true).Apply(); }));
    AddButton("Invisible", Bind("Invisible", [] { StatusBarAndroid::Applier().SetStatusBarVisibility(false).Apply(); }));
    AddLongText("Status bar color", "");
    AddButton("Black", Bind("Black", [] { StatusBarAndroid::Applier().SetStatusBarTextColorBlack(true).Apply(); }));
    AddButton("White", Bind("White", [] { StatusBarAndroid::Applier().SetStatusBarTextColorBlack(false).Apply(); }));
    // From SDK level 30 the buttons take the insets path, which writes neither of these two
    // values, so the texts then show 0 unless something else has set them.
    AddText("Last visibility set:", [] { return std::to_string(StatusBarAndroid::LastSetUiVisibilityValue()); });
    AddText("Last window Flags set:", [] { return std::to_string(StatusBarAndroid::LastWindowSetFlags()); });
}

}  // namespace Tarrow::TarrowPlugins::StatusBarManager
