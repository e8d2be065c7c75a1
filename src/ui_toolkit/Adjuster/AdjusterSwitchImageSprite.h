#pragma once

#include <optional>

#include "engine/Handle.h"
#include "engine/Ui/Image.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Sets the sprite of the image on its own object by orientation.
class AdjusterSwitchImageSprite : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchImageSprite")

public:
    std::optional<Engine::Ui::Sprite> sprLandscape;
    std::optional<Engine::Ui::Sprite> sprPortrait;

    void UpdateData() override;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Ui::Image> img;
};

}  // namespace UiToolkit
