#pragma once
// Raises PointerDowned when a press starts on its object.

#include <functional>

#include "engine/Component.h"
#include "engine/Input/IPointerDownHandler.h"

namespace Tarrow {

class PointerDownHandler : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_TYPE_NAME("Tarrow.PointerDownHandler")

public:
    std::function<void()> PointerDowned;

    void OnPointerDown(const Engine::PointerEventData& data) override;
};

}  // namespace Tarrow
