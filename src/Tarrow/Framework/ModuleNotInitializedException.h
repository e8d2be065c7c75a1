#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Tarrow/Utilities/TypeName.h"

namespace Tarrow {

// Raised by a caller that needs a module which is not ready: "<full type name>: isn't initialized!".
class ModuleNotInitializedException : public std::runtime_error {
public:
    static constexpr std::string_view kFullTypeName = "Tarrow.ModuleNotInitializedException";
    explicit ModuleNotInitializedException(std::string_view moduleFullTypeName)
        : std::runtime_error(std::string(moduleFullTypeName) + ": isn't initialized!") {}
};

}  // namespace Tarrow
