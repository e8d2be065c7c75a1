#pragma once

#include "engine/Handle.h"
#include "engine/Ui/CanvasScaler.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace Hearts::Common::AdjusterSystem {

// The canvas follows the screen's height in landscape and its width in portrait.
class AdjusterSwitchCanvasScaler : public UiToolkit::AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.Common.AdjusterSystem.AdjusterSwitchCanvasScaler")

public:
    void UpdateData() override;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Ui::CanvasScaler> scaler_;
};

}  // namespace Hearts::Common::AdjusterSystem
