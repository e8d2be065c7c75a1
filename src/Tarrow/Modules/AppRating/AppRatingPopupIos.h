#pragma once

#include "Tarrow/Modules/AppRating/IAppRatingCustomPopup.h"
#include "Tarrow/Modules/AppRating/IAppRatingPopup.h"

namespace Tarrow::Modules::AppRating {

// The iOS plug-in's prompt, which reports nothing: every showing counts as a remind-me-later.
class AppRatingPopupIos final : public IAppRatingPopup, public IAppRatingCustomPopup {
public:
    void ShowRatingPopup() override;
    Event<>& OnRated() override { return onRated_; }
    Event<>& OnNeverRemind() override { return onNeverRemind_; }
    Event<>& OnRemindMeLater() override { return onRemindMeLater_; }

private:
    Event<> onRated_;
    Event<> onNeverRemind_;
    Event<> onRemindMeLater_;
};

}  // namespace Tarrow::Modules::AppRating
