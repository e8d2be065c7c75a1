#pragma once
// Finds the hand view of a seat.
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Handle.h"
#include "game/View/HandView.h"

namespace Hearts {

class HandsProvider : public Tarrow::SingletonComponent<HandsProvider> {
    ENGINE_TYPE_NAME("Hearts.HandsProvider")
public:
    std::vector<Engine::Handle<HandView>> Hands;

    // None for a seat without a hand view.
    HandView* GetHandView(HeartsLogic::PlayerSeatType seat) const;
};

}  // namespace Hearts
