/*
 * Subscribes a component to language changes through a handle rather than a raw pointer, so a
 * callback that finds no component does nothing.
 */
#include "localization/Components/ALocalizedComponent.h"

#include "engine/Handle.h"
#include "localization/LocalizationController.h"

namespace Quorvin::Localization::Components {

using Core::LocalizationController;

void ALocalizedComponent::Register() {
    // OnEnable and Start both come here; a second subscription would overwrite token_, which
    // Unregister needs to end the first.
    if (registered) return;
    registered = true;
    token_ = LocalizationController::SubscribeOnLocalizationUpdate(
        [self = Engine::Handle<Engine::Component>(this)] {
            if (auto* component = dynamic_cast<ALocalizedComponent*>(self.Get()))
                component->OnLocalizationUpdate();
        });
    OnLocalizationUpdate();
}

void ALocalizedComponent::Unregister() {
    if (!registered) return;
    registered = false;
    LocalizationController::UnsubscribeOnLocalizationUpdate(token_);
}

}  // namespace Quorvin::Localization::Components
