/*
 * Lets callers read a module's status without knowing its class.
 */
#pragma once

#include "Tarrow/Framework/ModuleStatus.h"

namespace Tarrow {

class IModuleStatus {
public:
    virtual ~IModuleStatus() = default;
    virtual ModuleStatus Status() const = 0;
};

}  // namespace Tarrow
