/*
 * Sets the opt-out background on or off once, at Start, from the consent manager's opt-in answer.
 */
#include "game/start/ConsentBackgroundsSelector.h"

#include "Tarrow/Modules/Consent/ConsentManager.h"

namespace Hearts {

void ConsentBackgroundsSelector::Start() {
    if (auto* background = OptOutBackground.Get())
        background->SetActive(!Tarrow::Modules::Consent::ConsentManager::IsOptInUser());
}

}  // namespace Hearts
