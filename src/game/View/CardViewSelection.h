#pragma once
// The human seat's input on a card: a tap toggles it through South's actor; the drag handlers only make
// the card a drag source, so that dropping it on the table plays the selected card.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Input/PointerEventData.h"
#include "game/View/CardView.h"

namespace Hearts {

class CardViewSelection : public Engine::Component,
                          public Engine::IPointerClickHandler,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
    ENGINE_TYPE_NAME("Hearts.CardViewSelection")
public:
    Engine::Handle<CardView> View;

    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnBeginDrag(const Engine::PointerEventData&) override {}
    void OnDrag(const Engine::PointerEventData&) override {}
    void OnEndDrag(const Engine::PointerEventData&) override {}

    void ToggleCard();
};

}  // namespace Hearts
