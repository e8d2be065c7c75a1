#pragma once
// A source of promoted games.

#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"

namespace Tarrow::Modules::CrossPromotion::ResourceProviders {

class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;
    // Null when the source has none.
    virtual const CrossPromoAssetDatabase::GameEntries* Entries() const = 0;
    // The class name the debug page shows.
    virtual std::string TypeName() const = 0;
};

}  // namespace Tarrow::Modules::CrossPromotion::ResourceProviders
