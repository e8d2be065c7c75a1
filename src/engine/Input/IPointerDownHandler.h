#pragma once
// A component that wants presses on its object's collider (or a child's without a handler of its own).

namespace Engine {

struct PointerEventData;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace Engine
