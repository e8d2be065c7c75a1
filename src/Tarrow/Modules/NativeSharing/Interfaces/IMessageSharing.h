#pragma once
// A text message straight to one app; the callbacks say how it went, where the app tells.

#include <functional>
#include <string>

namespace Tarrow::Modules::NativeSharing::Interfaces {

class IMessageSharing {
public:
    using Action = std::function<void()>;
    virtual ~IMessageSharing() = default;
    virtual void ShareMessage(const std::string& message, Action onSuccess, Action onCancel, Action onFailure) = 0;
};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
