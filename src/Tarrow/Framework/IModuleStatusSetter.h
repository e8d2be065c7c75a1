#pragma once

#include "Tarrow/Framework/ModuleStatus.h"

namespace Tarrow {

// How the start-up imposes a status on a module that does not keep its own.
class IModuleStatusSetter {
public:
    virtual ~IModuleStatusSetter() = default;
    virtual bool UseInternalStatus() const = 0;
    virtual void SetStatusFromOutside(ModuleStatus status) = 0;
};

}  // namespace Tarrow
