#pragma once
// Tints a card view's renderer while the view is grayed. The colour follows the flag at most one frame
// late, and is written only when the flag changes.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Render/Color.h"
#include "engine/World/SpriteRenderer.h"
#include "game/View/CardView.h"

namespace Hearts {

class CardViewGrayed : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.CardViewGrayed")
public:
    Engine::Handle<CardView> View;
    Engine::Handle<Engine::SpriteRenderer> Renderer;
    Engine::Color GrayedColor;
    Engine::Color NormalColor;

protected:
    void Update() override;

private:
    bool isGrayed = false;
};

}  // namespace Hearts
