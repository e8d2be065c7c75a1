/*
 * Sets up a camera, then sizes everything from the view it reports: the felt is scaled to cover it
 * and the card rows to fit its width. Cards are looked up in the atlas by sprite name, and those
 * not found are left out of the returned count.
 */
#include "CardTableLayout.h"

#include <algorithm>
#include <string>

#include "engine/World.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"

namespace {

constexpr const char* kSuits = "CDSH";
constexpr const char* kRanks = "23456789TJQKA";

}  // namespace

int CardTableLayout::Build(Engine::World& world, const Engine::SpriteAtlas& atlas,
                           const std::optional<Engine::Sprite>& background, int pixelWidth, int pixelHeight,
                           bool withBacks) {
    auto& cameraObject = world.CreateObject("Main Camera");
    Engine::Transform::Of(cameraObject).SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5);
    // Both camera sizes are set before the view's edges are read for the felt and the cards.
    camera.SetPixelSize(pixelWidth, pixelHeight);

    if (background) {
        auto& felt = world.CreateObject("Background");
        auto& renderer = felt.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(background);
        renderer.SetSortingLayer(-1);
        // Cover the whole view, whichever side is short.
        const float scale = std::max((camera.Right() - camera.Left()) / background->WorldWidth(),
                                     (camera.Up() - camera.Down()) / background->WorldHeight());
        Engine::Transform::Of(felt).SetLocalScale({scale, scale, 1});
    }

    const float viewWidth = camera.Right() - camera.Left();
    const Engine::Sprite* first = atlas.Find("2C");
    const float cardWidth = first ? first->WorldWidth() : 1.25f;
    // Thirteen cards, each showing 60 % of its width, fill 90 % of the view.
    const float scale = 0.9f * viewWidth / ((12 * 0.6f + 1) * cardWidth);
    const float step = 0.6f * cardWidth * scale;
    const float left = -0.45f * viewWidth + cardWidth * scale / 2;
    int placed = 0;
    for (int suit = 0; suit < (withBacks ? 5 : 4); ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            const std::string name = suit < 4 ? std::string{kRanks[rank], kSuits[suit]} : std::string("Back");
            const Engine::Sprite* sprite = atlas.Find(name);
            // Positions come from rank and suit, so a missing sprite leaves a gap and the other
            // cards keep their places.
            if (!sprite) continue;
            auto& card = world.CreateObject(suit < 4 ? name : "Back" + std::to_string(rank));
            auto& transform = Engine::Transform::Of(card);
            // Rows sit at y 3.4, 1.7, 0, -1.7 and -3.4. Each card lies 0.01 nearer the camera, at
            // z -10, than the one to its left.
            transform.SetLocalPosition({left + rank * step, 3.4f - suit * 1.7f, -0.01f * rank});
            transform.SetLocalScale({scale, scale, 1});
            // Every third card is half turned over, every fifth lies at a slant.
            float turnY = rank % 3 == 1 ? 55.0f : 0.0f;
            float turnZ = rank % 5 == 4 ? -12.0f : 0.0f;
            // The backs turn from 0 to 72 degrees in steps of 6, and keep the slant chosen above.
            if (suit == 4) turnY = rank * 6.0f;
            transform.SetLocalEulerAngles({0, turnY, turnZ});
            auto& renderer = card.AddComponent<Engine::SpriteRenderer>();
            renderer.SetSprite(*sprite);
            renderer.SetSortingOrder(suit);
            card.AddComponent<Engine::BoxCollider2D>();
            ++placed;
        }
    }
    return placed;
}
