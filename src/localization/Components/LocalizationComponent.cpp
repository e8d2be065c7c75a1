/*
 * Ties a component to the language-change event: Start subscribes and refreshes once, each later
 * event refreshes again, and OnDestroy ends the subscription.
 */
#include "localization/Components/LocalizationComponent.h"

#include "engine/Handle.h"
#include "localization/LocalizationController.h"

namespace Tarrow {

using Quorvin::Localization::Core::LocalizationController;

void LocalizationComponent::Start() {
    token_ = LocalizationController::SubscribeOnLocalizationUpdate(
        [self = Engine::Handle<Engine::Component>(this)] {
            // RaiseUpdate walks a copied list and can still call a component unsubscribed in that
            // round, hence the handle and the null check.
            if (auto* component = dynamic_cast<LocalizationComponent*>(self.Get()))
                component->OnLocalizationUpdate();
        });
    OnLocalizationUpdate();
}

void LocalizationComponent::OnDestroy() {
    if (token_) LocalizationController::UnsubscribeOnLocalizationUpdate(token_);
    token_ = 0;
}

}  // namespace Tarrow
