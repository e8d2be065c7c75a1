#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarrow {

// What the start-up reports for a failing module: the module name followed by " initialization".
class InitializeModuleException : public std::runtime_error {
public:
    static constexpr std::string_view kFullTypeName = "Tarrow.InitializeModuleException";
    explicit InitializeModuleException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tarrow
