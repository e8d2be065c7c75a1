#pragma once
// The coin store as the game reaches it.
#include <vector>

#include "Tarrow/Modules/Store/PriceList.h"

namespace Tarrow::Modules::Store {

class IStore {
public:
    virtual ~IStore() = default;
    virtual bool Purchase(const PriceEntry& item) = 0;
    virtual const std::vector<PriceList>& PriceLists() const = 0;
};

}  // namespace Tarrow::Modules::Store
