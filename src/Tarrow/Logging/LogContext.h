#pragma once
// The scene object a log line is about; the engine's console shows its name with the line.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Tarrow {

class LogContext {
public:
    LogContext(const Engine::GameObject& object) : name_(object.Name()) {}  // NOLINT: implicit by design
    LogContext(const Engine::Component& component) : name_(component.Owner().Name()) {}  // NOLINT

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace Tarrow
