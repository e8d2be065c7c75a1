/*
 * Keeps a card's state flags and listens on the event bus from waking to destruction, so a change
 * of either skin reloads and syncs its drawing.
 */
#include "game/CardView.h"

#include "game/GameEventsDispatcher.h"
#include "game/View/CardDrawing.h"

namespace Hearts {

void CardView::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void CardView::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void CardView::OnSkinCardBackChange() {
    ShowNewSkin();
}

void CardView::OnSkinCardFaceChange() {
    ShowNewSkin();
}

void CardView::ShowNewSkin() {
    auto* drawing = GetComponent<CardDrawing>();
    // A view without a drawing is valid and has nothing to refresh.
    if (!drawing) return;
    drawing->ReloadImages();
    drawing->Sync();
}

void CardView::SetCard(HeartsLogic::Card card) {
    Data = card;
    IsHidden = true;
}

// Data and IsHidden stay as they are.
void CardView::ResetView() {
    IsSelectable = false;
    IsGrayed = false;
}

}  // namespace Hearts
