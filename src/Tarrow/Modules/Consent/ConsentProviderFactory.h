#pragma once
// Picks the targeted-ads provider for the device's country, once per process.

#include <functional>
#include <memory>
#include <vector>

#include "Tarrow/Modules/Consent/IWithdrawableConsentProvider.h"

namespace Tarrow::Modules::Consent {

class ConsentProviderFactory {
public:
    using Factory = std::function<std::shared_ptr<IConsentProvider>()>;
    // The candidates in order: OptOutConsentProvider, then OptInConsentProvider.
    static const std::vector<Factory>& ConsentProvidersTypes();
    static std::shared_ptr<IWithdrawableConsentProvider> CreateConsentProvider();
};

}  // namespace Tarrow::Modules::Consent
