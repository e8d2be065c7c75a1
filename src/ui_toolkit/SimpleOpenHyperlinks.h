#pragma once
// On a rich-text label of a screen-space overlay canvas: a click on a link opens the link's id as an
// address through the platform facade.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Ui/Text.h"

namespace Tarrow {

class SimpleOpenHyperlinks : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_TYPE_NAME("Tarrow.SimpleOpenHyperlinks")

public:
    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    void Awake() override { _text = GetComponent<Engine::Ui::Text>(); }

private:
    Engine::Handle<Engine::Ui::Text> _text;
};

}  // namespace Tarrow
