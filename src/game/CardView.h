#pragma once
// The one view of a card for the whole game scene. It never changes card; the table moves, turns and
// grays the same 52 views. Drawing is added on top of this model.
#include "engine/Component.h"
#include "game/Events/ISkinCardBackChange.h"
#include "game/Events/ISkinCardFaceChange.h"
#include "rules/Card.h"

namespace Hearts {

class CardView : public Engine::Component, public ISkinCardBackChange, public ISkinCardFaceChange {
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

    // A new theme shows at once on the card; hidden cards keep their back unless the faces are flipped.
    void OnSkinCardBackChange() override;
    void OnSkinCardFaceChange() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowNewSkin();
};

}  // namespace Hearts
