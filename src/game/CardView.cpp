#include "game/CardView.h"

namespace Hearts {

void CardView::SetCard(HeartsLogic::Card card) {
    Data = card;
    IsHidden = true;
}

void CardView::ResetView() {
    IsSelectable = false;
    IsGrayed = false;
}

}  // namespace Hearts
