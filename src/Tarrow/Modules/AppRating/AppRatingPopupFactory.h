#pragma once

#include <memory>

#include "Tarrow/Modules/AppRating/IAppRatingPopup.h"

namespace Tarrow::Modules::AppRating {

// The editor's dialog in the editor, else the Android or iOS prompt, else none.
class AppRatingPopupFactory {
public:
    static std::shared_ptr<IAppRatingPopup> CreateImplementation();
};

}  // namespace Tarrow::Modules::AppRating
