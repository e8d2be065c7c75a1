/*
 * Hands the configured picture to the library's share manager and reads from the app configuration
 * whether sharing is on.
 */
#include "game/wrappers/SharingProvider.h"

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"

namespace Hearts {

void SharingProvider::Share() {
    Tarrow::Modules::Sharing::ShareManager::Instance().Share(Img);
}

bool SharingProvider::IsEnabled() {
    const auto* manager = Tarrow::AppDeclinationManager::Instance();
    // Without a manager sharing counts as off.
    return manager && manager->Android.SharingEnabled;
}

}  // namespace Hearts
