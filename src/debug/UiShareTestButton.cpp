/*
 * Connects the button on its own object to the sharing module; without a button it logs an error
 * and stays inert, and ShareManager is fetched at each press.
 */
#include "debug/UiShareTestButton.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"

namespace Hearts {

void UiShareTestButton::Awake() {
    auto* button = Owner().GetComponent<Engine::Ui::Button>();
    if (!button) {
        Tarrow::Debug::LogError("UiShareTestButton: no button on " + Owner().Name());
        return;
    }
    button->OnClick().AddListener([] { Tarrow::Modules::Sharing::ShareManager::Instance().Share(); });
}

}  // namespace Hearts
