#pragma once
// The location of a panel opened without one.

#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoLocationDefiner.h"

namespace Tarrow::Modules::Analytics::Interfaces {

class EmptyCrossPromoLocationDefiner final : public ICrossPromoLocationDefiner {
public:
    std::string LocationName() const override { return "internal"; }
};

}  // namespace Tarrow::Modules::Analytics::Interfaces
