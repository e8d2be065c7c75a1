#pragma once

#include <optional>
#include <string>

#include "Tarrow/Configuration/TextureReference.h"

namespace Tarrow {

struct AlternateIosAppIcon {
    static constexpr int kImageSize = 1024;

    int Dimension = 0;
    std::string Name;
    std::optional<TextureReference> Image;

    // For the editor: the first problem of the icon in `error`, which is empty when there is none.
    bool IsValid(std::string& error) const;
};

}  // namespace Tarrow
