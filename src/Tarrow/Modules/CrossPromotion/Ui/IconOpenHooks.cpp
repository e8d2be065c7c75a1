/*
 * Keeps the ids of two subscriptions on an open signal, so that the impression can be removed
 * alone or both together; zero stands for no subscription.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/IconOpenHooks.h"

namespace Tarrow::Modules::CrossPromotion::Ui {

void IconOpenHooks::Subscribe(Engine::Signal<>& onOpen, std::function<void()> impression,
                              std::function<void()> refresh) {
    // Without this, a second call would overwrite the ids and leave the earlier callbacks
    // subscribed with no way to remove them.
    RemoveAll(&onOpen);
    impression_ = onOpen.Subscribe(std::move(impression));
    refresh_ = onOpen.Subscribe(std::move(refresh));
}

void IconOpenHooks::RemoveImpression(Engine::Signal<>* onOpen) {
    if (onOpen && impression_) onOpen->Unsubscribe(impression_);
    // Reset even for a null signal, so a repeated removal does nothing.
    impression_ = 0;
}

void IconOpenHooks::RemoveAll(Engine::Signal<>* onOpen) {
    RemoveImpression(onOpen);
    if (onOpen && refresh_) onOpen->Unsubscribe(refresh_);
    refresh_ = 0;
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui
