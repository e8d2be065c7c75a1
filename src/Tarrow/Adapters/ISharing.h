#pragma once
// ADAPTER, until the device-service plug-ins land: sharing, reached through ServiceLocator<ISharing>
// (empty: no sharing service, the share button does nothing and the messenger icon stays as it is).
#include <optional>

#include "Tarrow/Adapters/ShareConfig.h"

namespace Tarrow {

class ISharing {
public:
    virtual ~ISharing() = default;
    // Shares the game's share image with no custom message, title or subject.
    virtual void Share() = 0;
    // None until the remote sharing configuration was applied.
    virtual std::optional<ShareConfig> Config() const = 0;
};

}  // namespace Tarrow
