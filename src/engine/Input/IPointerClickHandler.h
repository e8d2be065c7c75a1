#pragma once
// A component that wants clicks: press and release on the same object, whether or not the pointer dragged.

namespace Engine {

struct PointerEventData;

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace Engine
