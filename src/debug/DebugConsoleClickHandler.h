#pragma once
// On the commands panel's label: a press on a link runs that link's command.

#include "engine/Component.h"
#include "engine/Input/IPointerClickHandler.h"

namespace Hearts {

class DebugConsoleClickHandler : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_TYPE_NAME("Hearts.DebugConsoleClickHandler")

public:
    void OnPointerClick(const Engine::PointerEventData& data) override;
};

}  // namespace Hearts
