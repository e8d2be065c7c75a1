/*
 * Picks one of the two configured databases at construction and serves its list. The provider
 * shares ownership of the database, so the pointer from Entries stays valid while the provider
 * lives.
 */
#include "Tarrow/Modules/CrossPromotion/ResourceProviders/LocalAssetResourceProvider.h"

#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::CrossPromotion::ResourceProviders {

LocalAssetResourceProvider::LocalAssetResourceProvider(const TarrowConfig* config) {
    // A platform other than iOS takes the Android database.
    if (config) database_ = Native::IsIos ? config->CrossPromo.IosDatabase : config->CrossPromo.AndroidDatabase;
}

const CrossPromoAssetDatabase::GameEntries* LocalAssetResourceProvider::Entries() const {
    return database_ ? &database_->Register : nullptr;
}

}  // namespace Tarrow::Modules::CrossPromotion::ResourceProviders
