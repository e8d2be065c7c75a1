/*
 * Callers cannot tell a missing settings record from sound switched off: both give false.
 */
#include "game/Adapters/SettingsSoundSetting.h"

#include "game/record/Settings.h"

namespace Hearts {

bool SettingsSoundSetting::IsSound() const {
    const Settings* settings = Settings::Instance();
    return settings && settings->IsSound();
}

}  // namespace Hearts
