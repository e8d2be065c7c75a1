#pragma once
// The consent panel of the first scene: shows the view of the device's current country and raises its
// own event once, at the first answer in either view.

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Consent/AConsentViewComponent.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::Consent {

class ConsentPanelView : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.Consent.ConsentPanelView")

public:
    Event<>& OnContinueLoading() { return onContinueLoading_; }

    Engine::Handle<AConsentViewComponent> _optInCountryConsentView;
    Engine::Handle<AConsentViewComponent> _optOutCountryConsentView;

protected:
    void Awake() override;
    void Start() override;

private:
    Delegate<void()> Forwarder();
    void Forward();

    Event<> onContinueLoading_;
};

}  // namespace Tarrow::Modules::Consent
