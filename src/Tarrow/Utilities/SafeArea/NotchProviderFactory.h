/*
 * Hands out the inset source through its interface, so callers need not include the concrete
 * provider.
 */
#pragma once

#include <memory>

#include "Tarrow/Utilities/SafeArea/INotchProvider.h"

namespace Tarrow::Utilities::DeviceNotchUtility {

class NotchProviderFactory {
public:
    // Always the safe-area provider.
    static std::unique_ptr<NotchProviders::INotchProvider> CreateNotchProvider();
};

}  // namespace Tarrow::Utilities::DeviceNotchUtility
