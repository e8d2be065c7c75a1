/*
 * Turns a module status into its name, wrapped in a colour for debug output.
 */
#include "ModuleStatusHelper.h"

#include "Tarrow/Utilities/DebugColorHelper.h"

namespace Tarrow {

std::string ModuleStatusHelper::ToStringColored(ModuleStatus status) {
    std::string name = EnumNames::ToString(status);
    switch (status) {
        case ModuleStatus::WaitingInitialization:
        case ModuleStatus::Warning:
            return DebugColorHelper::Yellow(name);
        case ModuleStatus::Initializing:
            return DebugColorHelper::Cyan(name);
        case ModuleStatus::Ready:
            return DebugColorHelper::Green(name);
        case ModuleStatus::Error:
            return DebugColorHelper::Red(name);
        // Disabled lands here and keeps its plain name, as would a new status until it gets its
        // own case.
        default:
            return name;
    }
}

}  // namespace Tarrow
