/*
 * Passes the given games through unfiltered: null entries, entries without an id and the running
 * game stay in, unlike with the installed-apps ordering.
 */
#pragma once
// The input order as it is.

#include "Tarrow/Modules/CrossPromotion/SortingProviders/ISortingProvider.h"

namespace Tarrow::Modules::CrossPromotion::SortingProviders {

class AsIsSortingProvider final : public ISortingProvider {
public:
    CrossPromoAssetDatabase::GameEntries Sort(const CrossPromoAssetDatabase::GameEntries* entries) override {
        // Copies the list but not the games, which remain shared.
        return entries ? *entries : CrossPromoAssetDatabase::GameEntries{};
    }
    std::string TypeName() const override { return "AsIsSortingProvider"; }
};

}  // namespace Tarrow::Modules::CrossPromotion::SortingProviders
