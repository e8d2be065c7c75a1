#pragma once
// A component that wants the end of a drag of its object.

namespace Engine {

struct PointerEventData;

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace Engine
