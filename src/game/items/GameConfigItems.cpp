/*
 * Joins the regular and event card backs into one list and collects the event image names for
 * reuse.
 */
#include "game/items/GameConfigItems.h"

namespace Hearts {

void GameConfigItems::MergeEventCardBacks() {
    CardBacks.insert(CardBacks.end(), cardBacks.begin(), cardBacks.end());
    CardBacks.insert(CardBacks.end(), EventCardBacks.begin(), EventCardBacks.end());
}

const std::vector<std::string>& GameConfigItems::GetEventSprites() {
    // Once filled, the cache no longer follows changes to EventCardBacks.
    if (!_cachedEventBackgroundSprites.empty()) return _cachedEventBackgroundSprites;
    for (const ItemConfigCardBack& item : EventCardBacks)
        _cachedEventBackgroundSprites.push_back(item.CardBack);
    return _cachedEventBackgroundSprites;
}

}  // namespace Hearts
