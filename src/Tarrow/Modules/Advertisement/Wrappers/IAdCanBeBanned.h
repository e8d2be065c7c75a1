#pragma once
// An ad whose kind the visibility bans can keep hidden.

#include "Tarrow/Events/QVAdType.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

class IAdCanBeBanned {
public:
    virtual ~IAdCanBeBanned() = default;
    virtual QVAdType AdType() const = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
