/*
 * Draws an undo disc and passes taps on it to the game controller. Build has to run first, since
 * it creates the picture and the hit box. Update then polls IsShown and matches colour and
 * collider to the answer, so nothing needs to notify the button when an undo becomes available.
 */
#include "game/View/UndoButton.h"

#include "engine/GameObject.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/GameController.h"
#include "game/GameTasks.h"
#include "game/View/MarkerArt.h"
#include "game/View/TableLook.h"

namespace Hearts {

namespace {

constexpr int ButtonLayer = 9;

}  // namespace

void UndoButton::Build(float worldSize) {
    Engine::Transform::Of(Owner()).SetLocalScale({worldSize, worldSize, 1});
    picture = &Owner().AddComponent<Engine::SpriteRenderer>();
    picture->SetSprite(Engine::Sprite::FromTexture("Undo", MarkerArt::ArrowDisc(true), MarkerArt::Pixels));
    picture->SetSortingLayer(ButtonLayer);
    hit = &Owner().AddComponent<Engine::BoxCollider2D>();
    // Size 1 in local units; the scale set above stretches it to worldSize, like the picture.
    hit->SetSize({1, 1});
}

bool UndoButton::IsShown() const {
    auto* controller = GameController::Instance();
    auto* tasks = GameTasks::Instance();
    return controller && controller->Logic() && tasks && !tasks->IsFurtherTaskWithTag(GameTaskTag::LockUndo) &&
           controller->IsUndoAvailable();
}

void UndoButton::OnPointerClick(const Engine::PointerEventData& /*data*/) {
    // Asks again because the state may have changed since the last Update; a true answer also
    // means that the controller exists.
    if (IsShown()) GameController::Instance()->Undo();
}

void UndoButton::Update() {
    // Build sets `picture` and `hit` together, so this one test covers both.
    if (!picture) return;
    const bool shown = IsShown();
    picture->SetColor(shown ? TableLook::UndoColor : Engine::Color::Clear());
    hit->SetEnabled(shown);
}

}  // namespace Hearts
