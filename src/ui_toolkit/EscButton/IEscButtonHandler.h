#pragma once
// A panel or dialog that answers the back key while it is on top of the EscButton stack.

namespace UiToolkit {

class IEscButtonHandler {
public:
    virtual ~IEscButtonHandler() = default;
    virtual void OnEscButtonPressed() = 0;
};

}  // namespace UiToolkit
