#pragma once
// The launch type and the installed-version history.

#include <vector>

#include "Tarrow/Modules/InstallationInfo/LaunchTypes.h"
#include "Tarrow/Modules/InstallationInfo/VersionNumber.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::InstallationInfo {

class IInfoProvider {
public:
    virtual ~IInfoProvider() = default;
    virtual LaunchTypes LaunchType() const = 0;
    // Oldest first.
    virtual const std::vector<VersionNumber>& VersionHistory() = 0;
    // UTC, one per history entry, same order.
    virtual const std::vector<DateTime>& FirstRunHistory() = 0;
};

}  // namespace Tarrow::Modules::InstallationInfo
