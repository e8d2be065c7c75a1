#pragma once
// One stored consent of the user.

#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Consent {

class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;
    // Raised when the consent changes from not given to given.
    virtual Event<>& OnConsentGiven() = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsConsentGiven() const = 0;
    // The provider's key is in the keyed store.
    virtual bool IsDataInitialized() const = 0;
    virtual void Initialize(bool& isFirstLaunch) = 0;
    virtual void GiveConsent() = 0;
    // The class name, for logs and the debug page.
    virtual std::string TypeName() const = 0;
};

}  // namespace Tarrow::Modules::Consent
