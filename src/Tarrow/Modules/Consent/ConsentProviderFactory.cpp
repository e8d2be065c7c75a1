/*
 * Walks the candidates in order and returns the first that is active in the device's country, or
 * DefaultConsentProvider when none is.
 */
#include "Tarrow/Modules/Consent/ConsentProviderFactory.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Consent/DefaultConsentProvider.h"

namespace Tarrow::Modules::Consent {

const std::vector<ConsentProviderFactory::Factory>& ConsentProviderFactory::ConsentProvidersTypes() {
    static const std::vector<Factory> types = {
        [] { return std::make_shared<OptOutConsentProvider>(); },
        [] { return std::make_shared<OptInConsentProvider>(); },
    };
    return types;
}

std::shared_ptr<IWithdrawableConsentProvider> ConsentProviderFactory::CreateConsentProvider() {
    // "US" gives OptOutConsentProvider, "DE" gives OptInConsentProvider, and "JP", which matches
    // neither rule, falls through to the default.
    for (const auto& create : ConsentProvidersTypes()) {
        // The cast must be dynamic: IWithdrawableConsentProvider inherits IConsentProvider
        // virtually, which a static cast cannot undo.
        auto provider = std::dynamic_pointer_cast<IWithdrawableConsentProvider>(create());
        if (provider && provider->IsActive()) {
            Debug::Log("Created consent provider: " + provider->TypeName());
            return provider;
        }
    }
    Debug::Log("Using default consent provider");
    return std::make_shared<DefaultConsentProvider>();
}

}  // namespace Tarrow::Modules::Consent
