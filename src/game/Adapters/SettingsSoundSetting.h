#pragma once
// The sound player's switch, read from the settings record of the loaded game scene; silent while no
// settings record is held.
#include "ui_toolkit/Services/ISoundSetting.h"

namespace Hearts {

class SettingsSoundSetting : public UiToolkit::ISoundSetting {
public:
    bool IsSound() const override;
};

}  // namespace Hearts
