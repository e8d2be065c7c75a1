#pragma once
// What the game and the ad module hold of one ad kind: its unit's id and when its ad shows and ends.

#include <optional>
#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

class IAdWrapper {
public:
    virtual ~IAdWrapper() = default;
    // None while the wrapper points at no unit.
    virtual std::optional<std::string> AdUnitId() const = 0;
    virtual Event<>& OnAdShown() = 0;
    virtual Event<>& OnAdHidden() = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
