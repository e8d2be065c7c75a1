#pragma once

namespace Tarrow::Modules::AppRating {

// The platform's rating prompt.
class IAppRatingPopup {
public:
    virtual ~IAppRatingPopup() = default;
    virtual void ShowRatingPopup() = 0;
};

}  // namespace Tarrow::Modules::AppRating
