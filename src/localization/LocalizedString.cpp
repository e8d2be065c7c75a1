/*
 * Resolves the held key through the controller, giving the key itself as the default and again if
 * the result is none.
 */
#include "localization/LocalizedString.h"

#include "localization/LocalizationController.h"

namespace Quorvin::Localization::Components {

std::string LocalizedString::ToString() const {
    return Core::LocalizationController::Get(localizationKey, localizationKey).value_or(localizationKey);
}

}  // namespace Quorvin::Localization::Components
