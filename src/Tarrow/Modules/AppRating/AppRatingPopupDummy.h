#pragma once

#include "Tarrow/Modules/AppRating/IAppRatingPopup.h"

namespace Tarrow::Modules::AppRating {

// Where there is no rating prompt.
class AppRatingPopupDummy final : public IAppRatingPopup {
public:
    void ShowRatingPopup() override {}
};

}  // namespace Tarrow::Modules::AppRating
