#pragma once
// A scene reference that the scene data should have set is missing.

#include <stdexcept>
#include <string>

namespace UiToolkit {

class UnassignedReferenceException : public std::runtime_error {
public:
    explicit UnassignedReferenceException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace UiToolkit
