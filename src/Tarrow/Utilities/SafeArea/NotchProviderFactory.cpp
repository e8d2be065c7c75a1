/*
 * The one place that picks the concrete inset source; the caller owns the new object.
 */
#include "Tarrow/Utilities/SafeArea/NotchProviderFactory.h"

#include "Tarrow/Utilities/SafeArea/SafeAreaProvider.h"

namespace Tarrow::Utilities::DeviceNotchUtility {

std::unique_ptr<NotchProviders::INotchProvider> NotchProviderFactory::CreateNotchProvider() {
    return std::make_unique<NotchProviders::SafeAreaProvider>();
}

}  // namespace Tarrow::Utilities::DeviceNotchUtility
