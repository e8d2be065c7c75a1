/*
 * Polls the view's flag against a private copy that starts false, so NormalColor is written only
 * after a graying.
 */
#include "game/View/CardViewGrayed.h"

#include "game/View/CardView.h"

namespace Hearts {

void CardViewGrayed::Update() {
    const CardView* view = View.Get();
    Engine::SpriteRenderer* renderer = Renderer.Get();
    if (!view || !renderer || view->IsGrayed == isGrayed) return;
    isGrayed = view->IsGrayed;
    renderer->SetColor(isGrayed ? GrayedColor : NormalColor);
}

}  // namespace Hearts
