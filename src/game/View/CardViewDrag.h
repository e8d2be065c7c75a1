#pragma once
// A card of the human's hand follows the pointer while dragged, drawn above the others. It lets the
// pointer through meanwhile, so that the table takes the drop; a card that was not played glides back
// into its hand.
#include "engine/Component.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IEndDragHandler.h"

namespace Hearts {

class CardView;

class CardViewDrag : public Engine::Component,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
    ENGINE_TYPE_NAME("Hearts.CardViewDrag")
public:
    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;
    bool IsDragged() const { return dragged; }

private:
    CardView* View() const;

    bool dragged = false;
    int layer = 0;
};

}  // namespace Hearts
