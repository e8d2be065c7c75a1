#pragma once
// The former iOS app's theme indexes as this game's item ids; an index outside a table gives "".

#include <string>

namespace Hearts {

class GameStateUtils {
public:
    static std::string ConvertIOSBackgroundIndexToItemId(int index);
    static std::string ConvertIOSCardBackIndexToItemId(int index);
    static std::string ConvertIosCardFaceIndexToItemId(int index);
};

}  // namespace Hearts
