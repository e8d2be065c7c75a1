#pragma once

#include "Tarrow/Modules/InAppUpdates/IDateTimeProvider.h"

namespace Tarrow::Modules::InAppUpdates {

// The device's UTC time.
class SystemDateTimeProvider final : public IDateTimeProvider {
public:
    DateTime Now() const override { return DateTime::UtcNow(); }
};

}  // namespace Tarrow::Modules::InAppUpdates
