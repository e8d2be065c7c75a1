#pragma once

#include "Tarrow/Modules/AppRating/IAppRatingPopup.h"

namespace Tarrow::Modules::AppRating {

// The editor's fallback dialog in place of the prompt; it reports no answer.
class AppRatingPopupEditor final : public IAppRatingPopup {
public:
    void ShowRatingPopup() override;
};

}  // namespace Tarrow::Modules::AppRating
