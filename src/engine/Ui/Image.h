#pragma once
// A sprite (or a plain colour without one) stretched over the rectangle and tinted by the colour; sliced
// sprites keep their borders. Layout reads the sprite's pixel size as its preferred size.

#include <optional>
#include <string>

#include "engine/Ui/Graphic.h"
#include "engine/Ui/LayoutSource.h"
#include "engine/Ui/Sprite.h"

namespace Engine::Ui {

class Image : public Graphic, public LayoutSource {
    ENGINE_TYPE_NAME("Engine.Ui.Image")

public:
    const std::optional<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> sprite) {
        sprite_ = std::move(sprite);
        NoteDrawnChange();
    }
    const std::string& Material() const { return material_; }
    void SetMaterial(std::string material) { Assign(material_, std::move(material)); }
    // Rounds the corners of a plain colour image (canvas units); 0 square.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { Assign(cornerRadius_, radius > 0 ? radius : 0); }

    // The rectangle takes the sprite's pixel size.
    void SetNativeSize();
    float PreferredSize(int axis) const override;

private:
    std::optional<Sprite> sprite_;
    std::string material_;
    float cornerRadius_ = 0;
};

}  // namespace Engine::Ui
