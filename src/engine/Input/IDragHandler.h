#pragma once
// A component that follows the pointer while its object is dragged; its object is a drag source.

namespace Engine {

struct PointerEventData;

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace Engine
