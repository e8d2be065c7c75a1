/*
 * Orders in one pass over the input, collecting into two lists that are joined at the end.
 * RemoteConfigSortingProvider calls this same Sort on its own filtered list, so a change here
 * alters both orderings.
 */
#include "Tarrow/Modules/CrossPromotion/SortingProviders/InstalledAppsSortingProvider.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::CrossPromotion::SortingProviders {

CrossPromoAssetDatabase::GameEntries InstalledAppsSortingProvider::Sort(
    const CrossPromoAssetDatabase::GameEntries* entries) {
    CrossPromoAssetDatabase::GameEntries newGames;
    CrossPromoAssetDatabase::GameEntries installedGames;
    if (!entries) return newGames;
    const std::string ownId = Native::Device().BundleId;
    for (const auto& entry : *entries) {
        if (!entry) {
            Debug::LogWarning("Null game entry was found when sorting.");
            continue;
        }
        if (entry->Id.empty()) {
            Debug::LogWarning("Null game entry id was found when sorting.");
            continue;
        }
        // The running game is dropped without a warning, unlike the two cases above.
        if (entry->Id == ownId) continue;
        (DeviceApps::DeviceApps::IsInstalled(entry->Id) ? installedGames : newGames).push_back(entry);
    }
    // With A and C installed and B and D not, the input A, B, C, D gives B, D, A, C.
    newGames.insert(newGames.end(), installedGames.begin(), installedGames.end());
    return newGames;
}

}  // namespace Tarrow::Modules::CrossPromotion::SortingProviders
