#pragma once

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Consent {

class IConsentViewComponent {
public:
    virtual ~IConsentViewComponent() = default;
    // Raised after the user has answered.
    virtual Event<>& OnContinueLoading() = 0;
};

}  // namespace Tarrow::Modules::Consent
