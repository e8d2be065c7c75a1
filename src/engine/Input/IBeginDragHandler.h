#pragma once
// A component that wants to know when a press on its object becomes a drag; its object is a drag source.

namespace Engine {

struct PointerEventData;

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace Engine
