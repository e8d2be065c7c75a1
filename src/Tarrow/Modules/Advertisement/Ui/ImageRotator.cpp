#include "Tarrow/Modules/Advertisement/Ui/ImageRotator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"

namespace Tarrow::Modules::Advertisement::Ui {

void ImageRotator::Update() {
    auto* rect = Owner().GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return;
    const double turned = rect->RotationZ() + speed * GetWorld().GetTime().UnscaledDeltaTime();
    // Kept within one turn, so a long wait loses no precision.
    rect->SetRotationZ(static_cast<float>(std::fmod(turned, 360.0)));
}

}  // namespace Tarrow::Modules::Advertisement::Ui
