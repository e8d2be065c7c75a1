#pragma once
// An operation that this build has no body for (the iOS side of the Android build).

#include <stdexcept>
#include <string>

namespace Tarrow {

class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const std::string& operation)
        : std::logic_error(operation + " is not implemented") {}
};

}  // namespace Tarrow
