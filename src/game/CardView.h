#pragma once
// The one view of a card for the whole game scene. It never changes card; the table moves, turns and
// grays the same 52 views. Drawing is added on top of this model.
#include "engine/Component.h"
#include "rules/Card.h"

namespace Hearts {

class CardView : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.CardView")
public:
    HeartsLogic::Card Data;
    bool IsHidden = true;
    bool IsGrayed = false;
    bool IsSelectable = false;

    // Set once, when the registry makes the view: it starts face down.
    void SetCard(HeartsLogic::Card card);
    // Drops the per-place state before an animation lays the card out anew.
    void ResetView();
};

}  // namespace Hearts
