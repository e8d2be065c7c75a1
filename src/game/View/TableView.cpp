#include "game/View/TableView.h"

#include "engine/GameObject.h"
#include "engine/Input/PointerEventData.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/View/CardView.h"
#include "game/session/PlayerController.h"
#include "game/View/CardViewDrag.h"

namespace Hearts {

namespace {

PlayerController* Me() {
    auto* registry = ActorControllerRegistry::Instance();
    return registry ? registry->MyPlayer() : nullptr;
}

}  // namespace

void TableView::UpdatePlaceholder() {
    Engine::GameObject* placeholder = CardPlaceholder.Get();
    PlayerController* me = Me();
    if (!placeholder || !me) return;
    const bool show = me->IsMyTurn() && me->Player() && me->Player()->PlayCard().has_value();
    if (placeholder->ActiveSelf() != show) placeholder->SetActive(show);
}

void TableView::OnPointerClick(const Engine::PointerEventData& /*data*/) {
    if (auto* me = Me()) me->PlayCard();
}

void TableView::OnDrop(const Engine::PointerEventData& data) {
    Engine::GameObject* dragged = data.pointerDrag.Get();
    CardView* view = dragged ? dragged->GetComponent<CardView>() : nullptr;
    PlayerController* me = Me();
    if (!view || !me) return;
    // A card that refused the drag (covered where it was pressed) was never picked up.
    if (const auto* drag = dragged->GetComponent<CardViewDrag>(); drag && !drag->IsDragged()) return;
    // The dropped card is the one to play, whatever was chosen before.
    me->SelectCard(view->Data);
    if (me->Player() && me->Player()->PlayCard() == view->Data) me->PlayCard();
}

}  // namespace Hearts
