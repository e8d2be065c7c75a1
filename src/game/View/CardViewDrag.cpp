#include "game/View/CardViewDrag.h"

#include "engine/GameObject.h"
#include "engine/Input/PointerEventData.h"
#include "engine/World/Transform.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/PlayerController.h"
#include "game/View/TableLook.h"
#include "ui_toolkit/SpriteLayout/SpriteAxisLayout.h"

namespace Hearts {

CardView* CardViewDrag::View() const {
    return GetComponent<CardView>();
}

void CardViewDrag::OnBeginDrag(const Engine::PointerEventData& data) {
    CardView* view = View();
    if (!view || !view->IsSelectable()) return;
    // Only the card the player sees under the finger is dragged, not a playable one under a grayed card.
    // Judged where the press was: past the threshold a diagonal drag is already over the next card.
    auto* registry = CardViewRegistry::Instance();
    if (registry && registry->IsCoveredAt(*view, {data.pressWorldPosition.x, data.pressWorldPosition.y}))
        return;
    dragged = true;
    layer = view->CardLayerOrder();
    view->SetCardLayer(TableLook::DraggedCardLayer);
    view->SetSelectable(false);
}

void CardViewDrag::OnDrag(const Engine::PointerEventData& data) {
    if (!dragged) return;
    auto& transform = Engine::Transform::Of(Owner());
    Engine::Vector3 at = transform.Position();
    at.x = data.worldPosition.x;
    at.y = data.worldPosition.y;
    transform.SetPosition(at);
}

void CardViewDrag::OnEndDrag(const Engine::PointerEventData& /*data*/) {
    CardView* view = View();
    if (!dragged || !view) return;
    dragged = false;
    view->SetCardLayer(layer);
    // A drop on the table has played the card by now and its play animation takes it from here.
    auto* registry = ActorControllerRegistry::Instance();
    PlayerController* me = registry ? registry->MyPlayer() : nullptr;
    if (me && me->Player() && me->Player()->HasCard(view->Data) && !me->IsPlayedTurn())
        view->SetSelectable(true);
    if (Engine::GameObject* parent = Owner().Parent())
        if (auto* layout = parent->GetComponent<UiToolkit::SpriteAxisLayout>())
            layout->AllowLayoutUpdateForSomeTime(TableLook::DragReturnWindow);
}

}  // namespace Hearts
