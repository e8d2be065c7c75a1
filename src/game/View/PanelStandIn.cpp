#include "game/View/PanelStandIn.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Render/Texture.h"
#include "engine/World.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/GameController.h"
#include "game/GameTasks.h"
#include "game/View/TableLook.h"

namespace Hearts {

namespace {

constexpr int MarkerPixels = 128;
constexpr int MarkerLayer = 9;

// A disc with a right-pointing triangle cut out.
std::shared_ptr<Engine::Texture> PaintMarker() {
    std::vector<uint8_t> pixels(MarkerPixels * MarkerPixels * 4, 0);
    for (int py = 0; py < MarkerPixels; ++py)
        for (int px = 0; px < MarkerPixels; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / MarkerPixels * 2 - 1;
            const float y = (static_cast<float>(py) + 0.5f) / MarkerPixels * 2 - 1;
            if (x * x + y * y > 1) continue;
            const bool arrow = x > -0.35f && x < 0.55f && std::abs(y) < (0.55f - x) * 0.6f;
            uint8_t* p = &pixels[(py * MarkerPixels + px) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = arrow ? 0 : 255;
        }
    return Engine::Texture::Create(MarkerPixels, MarkerPixels, std::move(pixels));
}

}  // namespace

void PanelStandIn::Build(float worldSize) {
    size = worldSize;
    auto& object = GetWorld().CreateObject("ContinueMarker", &Owner());
    Engine::Transform::Of(object).SetLocalPosition({0, TableLook::TableCentreY, -0.5f});
    marker = &object.AddComponent<Engine::SpriteRenderer>();
    marker->SetSprite(Engine::Sprite::FromTexture("Continue", PaintMarker(), MarkerPixels));
    marker->SetSortingLayer(MarkerLayer);
    marker->SetColor(Engine::Color::Clear());
}

bool PanelStandIn::CanContinue() const {
    auto* controller = GameController::Instance();
    auto* tasks = GameTasks::Instance();
    if (!controller || !controller->Logic() || !tasks || tasks->IsFurtherTask()) return false;
    const auto& game = *controller->Logic();
    if (game.GameFinished() || game.RoundFinished()) return true;
    return game.PassStep() &&
           game.Players().front().PassCards().Count() == HeartsLogic::GameLogic::PassCardsCount;
}

bool PanelStandIn::Continue() {
    if (!CanContinue()) return false;
    auto& controller = *GameController::Instance();
    auto& game = *controller.Logic();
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
    clock += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    const bool on = CanContinue();
    const float pulse = 1 + 0.08f * std::sin(clock * 6);
    Engine::Transform::Of(marker->Owner()).SetLocalScale({size * pulse, size * pulse, 1});
    marker->SetColor(on ? TableLook::ContinueColor : Engine::Color::Clear());
}

}  // namespace Hearts
