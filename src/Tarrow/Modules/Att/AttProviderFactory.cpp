/*
 * Builds a new Android provider on each call and passes its ownership to the caller.
 */
#include "Tarrow/Modules/Att/AttProviderFactory.h"

#include "Tarrow/Modules/Att/AndroidAttProvider.h"

namespace Tarrow::Modules::Att {

std::unique_ptr<IAttProvider> AttProviderFactory::CreateIAttProvider() {
    return std::make_unique<AndroidAttProvider>();
}

}  // namespace Tarrow::Modules::Att
