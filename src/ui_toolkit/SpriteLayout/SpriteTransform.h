#pragma once
// Pins a sprite to an anchored point of the view every frame. Anchor y 0 is the top edge of the view.
// A layout switches it off when it takes the sprite over.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math/Vector2.h"
#include "engine/World/SpriteRenderer.h"

namespace UiToolkit {

class SpriteTransform final : public Engine::Component {
    ENGINE_TYPE_NAME("UiToolkit.SpriteTransform")

public:
    Engine::Vector2 Anchor{0.5f, 0.5f};
    Engine::Vector2 Pivot{0.5f, 0.5f};
    Engine::Vector2 Offset;

    Engine::SpriteRenderer* Sprite() const { return sprite_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Handle<Engine::SpriteRenderer> sprite_;
};

}  // namespace UiToolkit
