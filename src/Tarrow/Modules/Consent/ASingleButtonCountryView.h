#pragma once
// A view whose accept button gives the terms and targeted ads.

#include "Tarrow/Modules/Consent/AConsentViewComponent.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"

namespace Tarrow::Modules::Consent {

class ASingleButtonCountryView : public AConsentViewComponent {
public:
    Engine::Handle<Engine::Ui::Button> _acceptButton;

protected:
    void Awake() override;
    void AcceptButtonClicked();
    // A button's click, calling `handler` on this view while it exists.
    template <class View>
    void OnClick(Engine::Ui::Button& button, void (View::*handler)()) {
        button.OnClick().AddListener([self = Engine::Handle<Engine::Component>(this), handler] {
            if (auto* view = dynamic_cast<View*>(self.Get())) (view->*handler)();
        });
    }
};

}  // namespace Tarrow::Modules::Consent
