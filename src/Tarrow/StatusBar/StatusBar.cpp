#include "Tarrow/StatusBar/StatusBar.h"

#include "Tarrow/Native/AndroidDeclination.h"
#include "Tarrow/StatusBar/StatusBarAndroid.h"
#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"

namespace Tarrow::TarrowPlugins::StatusBarManager {

void StatusBar::Initialize() {
    const bool visible = AndroidDeclination::Current().ShowStatusBar &&
                         Utilities::DeviceNotchUtility::DeviceNotchUtility::HasTopNotch();
    // The stored wish starts hidden, so a hidden bar makes no Android call at all.
    StatusBarAndroid::Applier().SetStatusBarVisibility(visible).Apply();
}

}  // namespace Tarrow::TarrowPlugins::StatusBarManager
