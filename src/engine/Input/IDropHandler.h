#pragma once
// A component that takes drops: a drag released over its object's collider.

namespace Engine {

struct PointerEventData;

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEventData& data) = 0;
};

}  // namespace Engine
