#pragma once
// A component that wants the release of a press that its object took.

namespace Engine {

struct PointerEventData;

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace Engine
