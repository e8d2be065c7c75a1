/*
 * Shows a pulsing marker while the game waits for the human to go on, and takes that step on
 * request. Build makes the marker, and Update does nothing before it. Update and Continue both
 * rely on CanContinue, so the marker shows under the same conditions that let the step happen.
 */
#include "game/View/PanelStandIn.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Render/Texture.h"
#include "engine/World.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/GameController.h"
#include "game/GameTasks.h"
#include "game/View/MarkerArt.h"
#include "game/View/TableLook.h"

namespace Hearts {

namespace {

constexpr int MarkerLayer = 9;

}  // namespace

void PanelStandIn::Build(float worldSize) {
    size = worldSize;
    auto& object = GetWorld().CreateObject("ContinueMarker", &Owner());
    Engine::Transform::Of(object).SetLocalPosition({0, TableLook::TableCentreY, -0.5f});
    marker = &object.AddComponent<Engine::SpriteRenderer>();
    marker->SetSprite(Engine::Sprite::FromTexture("Continue", MarkerArt::ArrowDisc(false), MarkerArt::Pixels));
    marker->SetSortingLayer(MarkerLayer);
    marker->SetColor(Engine::Color::Clear());
}

bool PanelStandIn::CanContinue() const {
    auto* controller = GameController::Instance();
    auto* tasks = GameTasks::Instance();
    // Tasks still waiting hold the step back, so that the game doesn't move on before they are
    // done.
    if (!controller || !controller->Logic() || !tasks || tasks->IsFurtherTask()) return false;
    const auto& game = *controller->Logic();
    if (game.GameFinished() || game.RoundFinished()) return true;
    // Needs exactly the full number of chosen cards; with one too few there is nothing to confirm.
    return game.PassStep() &&
           game.Players().front().PassCards().Count() == HeartsLogic::GameLogic::PassCardsCount;
}

bool PanelStandIn::Continue() {
    if (!CanContinue()) return false;
    // CanContinue has just checked the controller and its game, so both can be dereferenced here.
    auto& controller = *GameController::Instance();
    auto& game = *controller.Logic();
    // The finished game is asked about first: if its last round counts as finished too, a new game
    // has to start and not another round.
    if (game.GameFinished())
        controller.StartGame();
    else if (game.RoundFinished())
        controller.StartRound();
    else
        game.PassCards();
    return true;
}

void PanelStandIn::Update() {
    if (!marker) return;
    // Unscaled time keeps the pulse at its pace when the game's time scale changes.
    clock += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    const bool on = CanContinue();
    // Swings between 0.92 and 1.08 of the size, about once a second (2π / 6 = 1.05 s).
    const float pulse = 1 + 0.08f * std::sin(clock * 6);
    Engine::Transform::Of(marker->Owner()).SetLocalScale({size * pulse, size * pulse, 1});
    marker->SetColor(on ? TableLook::ContinueColor : Engine::Color::Clear());
}

}  // namespace Hearts
