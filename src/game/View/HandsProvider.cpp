/*
 * Searches the listed hands in order; the first live one with the wanted seat wins.
 */
#include "game/View/HandsProvider.h"

namespace Hearts {

HandView* HandsProvider::GetHandView(HeartsLogic::PlayerSeatType seat) const {
    for (const Engine::Handle<HandView>& hand : Hands)
        if (HandView* view = hand.Get(); view && view->SeatType == seat) return view;
    return nullptr;
}

}  // namespace Hearts
