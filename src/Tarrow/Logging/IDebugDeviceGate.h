#pragma once
// The debug-device gate as the logging switch sees it. The gate registers itself in
// ServiceLocator<IDebugDeviceGate> when its start-up hook creates it; until then the slot is empty.

namespace Tarrow {

class IDebugDeviceGate {
public:
    virtual ~IDebugDeviceGate() = default;
    // True on a development build or a debug device unless the user switched debugging off; never throws.
    virtual bool IsLocalDebugDevice() const = 0;
};

}  // namespace Tarrow
