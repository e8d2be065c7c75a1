/*
 * Finds the button on its own object in Awake, then deactivates that object in Start.
 */
#include "Tarrow/Utilities/AtTrackingPopupButton.h"

#include "engine/GameObject.h"

namespace Tarrow {

void AtTrackingPopupButton::Awake() {
    _button = GetComponent<Engine::Ui::Button>();
}

void AtTrackingPopupButton::Start() {
    Owner().SetActive(false);
}

}  // namespace Tarrow
