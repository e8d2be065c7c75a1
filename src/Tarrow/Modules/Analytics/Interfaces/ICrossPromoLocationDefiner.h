#pragma once
// Anything that opens a cross-promotion panel; its name is reported as "opened_from".

#include <string>

namespace Tarrow::Modules::Analytics::Interfaces {

class ICrossPromoLocationDefiner {
public:
    virtual ~ICrossPromoLocationDefiner() = default;
    virtual std::string LocationName() const = 0;
};

}  // namespace Tarrow::Modules::Analytics::Interfaces
