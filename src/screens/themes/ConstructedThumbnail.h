#pragma once
// A thumbnail drawn by several images showing one picture (a fan of card backs).
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Sprite.h"

namespace Hearts {

class ConstructedThumbnail : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ConstructedThumbnail")
public:
    std::vector<Engine::Handle<Engine::Ui::Image>> constructedThumbnail;

    // None: every image shows the plain tile.
    void Setup(const std::optional<Engine::Ui::Sprite>& icon);
};

}  // namespace Hearts
