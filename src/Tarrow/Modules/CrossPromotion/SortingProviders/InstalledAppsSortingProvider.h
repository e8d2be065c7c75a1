#pragma once
// Games the player does not have first, installed ones last, each group in input order; the running
// game and entries without an id are left out.

#include "Tarrow/Modules/CrossPromotion/SortingProviders/ISortingProvider.h"

namespace Tarrow::Modules::CrossPromotion::SortingProviders {

class InstalledAppsSortingProvider : public ISortingProvider {
public:
    CrossPromoAssetDatabase::GameEntries Sort(const CrossPromoAssetDatabase::GameEntries* entries) override;
    std::string TypeName() const override { return "InstalledAppsSortingProvider"; }
};

}  // namespace Tarrow::Modules::CrossPromotion::SortingProviders
