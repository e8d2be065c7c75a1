/*
 * Makes a new store object on each call for iOS and a null pointer elsewhere, which callers must
 * test for.
 */
#include "game_analytics/FactoryPrefsIosSystem.h"

#include "Tarrow/Native/Native.h"
#include "game_analytics/NativeiOSPrefsSystem.h"

namespace Hearts {

std::shared_ptr<IiOSNativeSystemPreferences> FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform() {
    if (Tarrow::Native::RunningPlatform() == Tarrow::RuntimePlatform::LinuxEditor) return nullptr;
    if constexpr (!Tarrow::Native::IsIos) return nullptr;
    return std::make_shared<NativeiOSPrefsSystem>();
}

}  // namespace Hearts
