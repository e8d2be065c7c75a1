#pragma once
// The rating service's slot, filled at start-up.

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/AppRating/IAppRating.h"

namespace Tarrow::Modules::AppRating {

class AppRating : public ServiceLocator<IAppRating> {
public:
    AppRating() = delete;
};

}  // namespace Tarrow::Modules::AppRating
