#pragma once
// Image lists of the thumbnail grid by kind; the game itself reads none of them.
#include <string>
#include <vector>

namespace Hearts {

enum class ThumbnailSelection { BACK = 0, BG = 1, FRONT = 2 };

class WeeklyEventProperties {
public:
    std::string testOnlyQueen;
    std::vector<std::string> cardBacks;
    std::vector<std::string> cardFronts;
    std::vector<std::string> backgrounds;

    // None for a selection outside the three.
    const std::vector<std::string>* GetListBasedOnSelection(ThumbnailSelection selection) const {
        switch (selection) {
            case ThumbnailSelection::BACK: return &cardBacks;
            case ThumbnailSelection::BG: return &backgrounds;
            case ThumbnailSelection::FRONT: return &cardFronts;
        }
        return nullptr;
    }
};

}  // namespace Hearts
