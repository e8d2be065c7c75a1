#pragma once
// An ordering of promoted games: the sequence to show, in order.

#include <string>

#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"

namespace Tarrow::Modules::CrossPromotion::SortingProviders {

class ISortingProvider {
public:
    virtual ~ISortingProvider() = default;
    // A null input is none at all.
    virtual CrossPromoAssetDatabase::GameEntries Sort(const CrossPromoAssetDatabase::GameEntries* entries) = 0;
    virtual std::string TypeName() const = 0;
};

}  // namespace Tarrow::Modules::CrossPromotion::SortingProviders
