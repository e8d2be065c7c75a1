#pragma once
// An offered image and its index in the list it came from.
#include <string>

namespace Hearts {

struct ThumbnailData {
    std::string ThumbnailSprite;
    int index = 0;
};

}  // namespace Hearts
