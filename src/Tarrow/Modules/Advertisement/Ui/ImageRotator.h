#pragma once
// Turns the loading indicator on real time, so it keeps turning while the game's time stands still.

#include "engine/Component.h"

namespace Tarrow::Modules::Advertisement::Ui {

class ImageRotator : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.Advertisement.Ui.ImageRotator")

public:
    static constexpr float DefaultSpeed = -120;

    // Degrees per second about the axis facing the viewer; negative turns clockwise.
    float speed = DefaultSpeed;

protected:
    void Update() override;
};

}  // namespace Tarrow::Modules::Advertisement::Ui
