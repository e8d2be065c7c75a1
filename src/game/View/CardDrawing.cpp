#include "game/View/CardDrawing.h"

#include "engine/GameObject.h"
#include "engine/Input/PointerEventData.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/CardView.h"
#include "game/DebugFlipCards.h"
#include "game/View/CardMover.h"
#include "game/View/CardViewSprites.h"
#include "game/View/TableLook.h"

namespace Hearts {

namespace {

// Cards under the pointer while dragged.
constexpr int DraggedOrder = 1000;

}  // namespace

CardDrawing& CardDrawing::Of(CardView& view) {
    if (auto* found = view.Owner().GetComponent<CardDrawing>()) return *found;
    auto& object = view.Owner();
    auto& drawing = object.AddComponent<CardDrawing>();
    drawing.renderer = &object.GetOrAddComponent<Engine::SpriteRenderer>();
    drawing.ReloadImages();
    drawing.collider = &object.GetOrAddComponent<Engine::BoxCollider2D>();
    if (drawing.front) drawing.collider->SetSize({drawing.front->WorldWidth(), drawing.front->WorldHeight()});
    CardMover::Of(view);
    drawing.Sync();
    return drawing;
}

CardView* CardDrawing::View() const {
    return GetComponent<CardView>();
}

void CardDrawing::ReloadImages() {
    auto* sprites = CardViewSprites::Instance();
    CardView* view = View();
    if (!sprites || !view) return;
    front = sprites->GetSprite(view->Data);
    back = sprites->GetBack();
}

void CardDrawing::Sync() {
    CardView* view = View();
    if (!view || !renderer) return;
    renderer->SetSprite(view->IsHidden && !DebugFlipCards::Flipped() ? back : front);
    renderer->SetColor(view->IsGrayed ? TableLook::GrayedColor : TableLook::NormalColor);
    renderer->SetSortingOrder(dragged ? DraggedOrder : CardMover::Of(*view).Current().Order);
    // A dragged card lets the pointer through to what lies under it, so the table takes the drop.
    if (collider) collider->SetEnabled(view->IsSelectable && !dragged);
}

void CardDrawing::LateUpdate() {
    Sync();
}

void CardDrawing::OnBeginDrag(const Engine::PointerEventData& /*data*/) {
    dragged = true;
    Sync();
}

void CardDrawing::OnDrag(const Engine::PointerEventData& data) {
    if (!dragged) return;
    auto& transform = Engine::Transform::Of(Owner());
    Engine::Vector3 at = transform.Position();
    at.x = data.worldPosition.x;
    at.y = data.worldPosition.y;
    transform.SetPosition(at);
}

void CardDrawing::OnEndDrag(const Engine::PointerEventData& /*data*/) {
    dragged = false;
    // A drop on the table has played the card by now and its play animation has taken it; any other
    // drop sends it back to its place.
    CardView* view = View();
    if (!view) return;
    CardMover& mover = CardMover::Of(*view);
    if (!mover.IsMoving()) mover.MoveTo(mover.Target(), TableLook::SelectTime);
}

}  // namespace Hearts
