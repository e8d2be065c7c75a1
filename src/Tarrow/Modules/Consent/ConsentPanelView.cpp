/*
 * Passes the first answer from either country view on as the panel's own event. Awake listens to
 * both views, Start activates one of them by country, and Forward detaches from both before it
 * raises the event.
 */
#include "Tarrow/Modules/Consent/ConsentPanelView.h"

#include <stdexcept>
#include "Tarrow/Modules/Consent/ConsentManager.h"

#include "engine/GameObject.h"

namespace Tarrow::Modules::Consent {

// Target and name are the same on each call, so Forward can remove what Awake added. The handler
// holds a handle rather than a bare pointer and does nothing once the panel is gone.
Delegate<void()> ConsentPanelView::Forwarder() {
    return Delegate<void()>(this, "ConsentPanelView::Forward",
                            [self = Engine::Handle<Engine::Component>(this)] {
                                if (auto* panel = dynamic_cast<ConsentPanelView*>(self.Get()))
                                    panel->Forward();
                            });
}

void ConsentPanelView::Awake() {
    if (!_optInCountryConsentView || !_optOutCountryConsentView) {
        throw std::logic_error(Owner().Name() + ": both country views must be set");
    }
    _optInCountryConsentView->OnContinueLoading().Subscribe(Forwarder());
    _optOutCountryConsentView->OnContinueLoading().Subscribe(Forwarder());
}

void ConsentPanelView::Start() {
    // Asked anew: the view follows the device's current country, whatever provider start-up chose.
    const bool optIn = ConsentManager::IsOptInUser();
    _optInCountryConsentView->Owner().SetActive(optIn);
    _optOutCountryConsentView->Owner().SetActive(!optIn);
}

void ConsentPanelView::Forward() {
    // A view may be gone by now, so each handle is checked first.
    if (auto* view = _optInCountryConsentView.Get()) view->OnContinueLoading().Unsubscribe(Forwarder());
    if (auto* view = _optOutCountryConsentView.Get()) view->OnContinueLoading().Unsubscribe(Forwarder());
    onContinueLoading_.Raise();
}

}  // namespace Tarrow::Modules::Consent
