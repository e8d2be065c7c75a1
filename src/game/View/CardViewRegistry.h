#pragma once
// The 52 card views of the game scene, found by card, listed in deck order.
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "game/session/BaseRegistry.h"
#include "game/View/CardView.h"

namespace Hearts {

struct CardOrder {
    bool operator()(HeartsLogic::Card a, HeartsLogic::Card b) const {
        return a.Suit() != b.Suit() ? a.Suit() < b.Suit() : a.Rank() < b.Rank();
    }
};

class CardViewRegistry : public BaseRegistry<CardViewRegistry, HeartsLogic::Card, CardView, CardOrder> {
    ENGINE_TYPE_NAME("Hearts.CardViewRegistry")
public:
    Engine::Vector3 InitialPosition;
    Engine::Vector3 InitialPositionStep;

    // One view for every card of a full deck, in the rules engine's deck order.
    void InitializeDeck();
    // Whether another card drawn over `view` lies under the world point, whether or not it can be tapped.
    bool IsCoveredAt(const CardView& view, Engine::Vector2 point);

protected:
    CardView& Create(const HeartsLogic::Card& key) override;
};

}  // namespace Hearts
