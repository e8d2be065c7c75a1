/*
 * Picks the name plates that belong to the screen's present orientation.
 */
#include "game/View/IPlayerBadge.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace Hearts {

std::vector<IPlayerBadge*> IPlayerBadge::OfLayout(const std::vector<Engine::Handle<Engine::Component>>& portrait,
                                                  const std::vector<Engine::Handle<Engine::Component>>& landscape) {
    std::vector<IPlayerBadge*> plates;
    // The orientation is read at each call, so a list kept across a rotation is outdated. The cast
    // gives null for an empty handle or another component, and both are skipped.
    for (const auto& plate : UiToolkit::AdjusterDataProvider::IsLandscape() ? landscape : portrait)
        if (auto* badge = dynamic_cast<IPlayerBadge*>(plate.Get())) plates.push_back(badge);
    return plates;
}

}  // namespace Hearts
