#pragma once
// A consent view of the first scene. Its references are set by the scene before the object is
// activated, so they are in place when the view's creation step runs.

#include <stdexcept>
#include <string>

#include "Tarrow/Modules/Consent/IConsentViewComponent.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::Consent {

class AConsentViewComponent : public Engine::Component, public IConsentViewComponent {
public:
    Event<>& OnContinueLoading() override { return onContinueLoading_; }
    void InvokeUserInteractionEvent() { onContinueLoading_.Raise(); }

protected:
    // A reference the scene must have filled: a missing one fails the step that needs it.
    template <class T>
    T& Required(const Engine::Handle<T>& reference, const char* name) const {
        if (T* target = reference.Get()) return *target;
        throw std::logic_error(Owner().Name() + ": " + name + " is not set");
    }

private:
    Event<> onContinueLoading_;
};

}  // namespace Tarrow::Modules::Consent
