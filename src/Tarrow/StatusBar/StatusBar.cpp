#include "Tarrow/StatusBar/StatusBar.h"

#include "Tarrow/Adapters/TopNotch.h"
#include "Tarrow/Native/AndroidDeclination.h"
#include "Tarrow/StatusBar/StatusBarAndroid.h"
#include "engine/StartupHookRegistrar.h"

namespace Tarrow::TarrowPlugins::StatusBarManager {

namespace {
Engine::StartupHookRegistrar statusBarHook(Engine::StartupPhase::AfterFirstSceneLoaded,
                                           "StatusBar::Initialize", &StatusBar::Initialize);
}  // namespace

void StatusBar::Initialize() {
    const bool visible = AndroidDeclination::Current().ShowStatusBar && TopNotch::HasTopNotch();
    // The stored wish starts hidden, so a hidden bar makes no Android call at all.
    StatusBarAndroid::Applier().SetStatusBarVisibility(visible).Apply();
}

}  // namespace Tarrow::TarrowPlugins::StatusBarManager
