#pragma once
// A table of a deck's 52 cards for the card_table tool and the draw benchmark: the felt, four rows of
// thirteen overlapping faces (some turned about y or z), and optionally a row of backs turned ever further.

#include <optional>

#include "engine/World/Sprite.h"
#include "engine/World/SpriteAtlas.h"

namespace Engine {
class World;
}

class CardTableLayout {
public:
    // Adds the camera and the card objects to the world; returns how many cards it placed.
    static int Build(Engine::World& world, const Engine::SpriteAtlas& atlas,
                     const std::optional<Engine::Sprite>& background, int pixelWidth, int pixelHeight,
                     bool withBacks = true);
};
