#pragma once

#include <exception>
#include <string_view>

namespace Tarrow {

// Thrown by an init action that finds its module switched off; the start-up marks the module Disabled.
class DisableModuleException : public std::exception {
public:
    static constexpr std::string_view kFullTypeName = "Tarrow.DisableModuleException";
    const char* what() const noexcept override {
        return "Exception of type 'Tarrow.DisableModuleException' was thrown.";
    }
};

}  // namespace Tarrow
