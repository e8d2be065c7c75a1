/*
 * Puts the current time behind an interface, so day counts can use another clock.
 */
#pragma once

#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::InAppUpdates {

// The controller's clock.
class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    virtual DateTime Now() const = 0;
};

}  // namespace Tarrow::Modules::InAppUpdates
