#pragma once
// The table surface between the hands. A tap plays the human's chosen card (or goes on where a panel
// would); a card dropped on it is chosen and played when it is playable.
#include "engine/Component.h"
#include "engine/Input/IDropHandler.h"
#include "engine/Input/IPointerClickHandler.h"

namespace Hearts {

class PanelStandIn;

class TableView : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IDropHandler {
    ENGINE_TYPE_NAME("Hearts.TableView")
public:
    PanelStandIn* StandIn = nullptr;

    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnDrop(const Engine::PointerEventData& data) override;
};

}  // namespace Hearts
