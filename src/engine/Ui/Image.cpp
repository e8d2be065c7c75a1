/*
 * Sizes the rectangle from the sprite's region; without a sprite nothing is resized and the
 * preferred size is -1, meaning unset.
 */
#include "engine/Ui/Image.h"

#include "engine/Ui/RectTransform.h"

namespace Engine::Ui {

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!rect || !sprite_) return;
    // With both anchors together, the size delta is the whole size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite_->Region.Size());
}

float Image::PreferredSize(int axis) const {
    return sprite_ ? sprite_->Region.Size()[axis] : -1;
}

}  // namespace Engine::Ui
