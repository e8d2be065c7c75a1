#pragma once
// Plays the click sound when the pointer goes down on its object, before the toggle changes.

#include "engine/Component.h"
#include "engine/Input/IPointerDownHandler.h"

namespace UiToolkit {

class ToggleSound : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_TYPE_NAME("Hearts.ToggleSound")

public:
    void OnPointerDown(const Engine::PointerEventData& data) override;
};

}  // namespace UiToolkit
