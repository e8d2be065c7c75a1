/*
 * A switch holding one image and a material string per orientation.
 */
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Ui/Image.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Sets an image's material by orientation.
class AdjusterSwitchImageMaterial : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchImageMaterial")

public:
    // Has to be assigned from outside: the switch does not search its own object for an image.
    Engine::Handle<Engine::Ui::Image> Img;
    std::string InLandscape;
    std::string InPortrait;

    void UpdateData() override;
};

}  // namespace UiToolkit
