#pragma once

#include <stdexcept>
#include <string>

namespace HeartsLogic {

// An invalid argument, with the name of the argument at fault.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace HeartsLogic
