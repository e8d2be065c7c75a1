#pragma once

#include <string>

#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Framework/ModuleNotInitializedException.h"

namespace Tarrow {

class ModuleStatusHelper {
public:
    static bool IsReady(ModuleStatus status) {
        return status == ModuleStatus::Ready || status == ModuleStatus::Warning;
    }
    // Beyond Initializing: Ready, Error, Warning or Disabled.
    static bool IsInitializationFinished(ModuleStatus status) {
        return status != ModuleStatus::WaitingInitialization && status != ModuleStatus::Initializing;
    }

    // Only exactly Ready passes; Warning fails too.
    template <class M>
    requires NamedType<M> && std::derived_from<M, IModuleStatus>
    static void AssertReadyStatus(const M& module) {
        if (module.Status() != ModuleStatus::Ready)
            throw ModuleNotInitializedException(TypeName::Of(module).Full());
    }

    // The status name in its debug colour; Disabled and unknown values stay uncoloured.
    static std::string ToStringColored(ModuleStatus status);
};

}  // namespace Tarrow
