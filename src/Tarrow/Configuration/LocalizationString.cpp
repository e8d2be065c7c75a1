/*
 * Looks the text up on every call and stores none of it here.
 */
#include "Tarrow/Configuration/LocalizationString.h"

#include "localization/LocalizationController.h"

namespace Tarrow {

std::string LocalizationString::ToString() const {
    return Quorvin::Localization::Core::LocalizationController::Get(LocalizationId);
}

}  // namespace Tarrow
