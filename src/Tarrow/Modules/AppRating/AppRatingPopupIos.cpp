/*
 * Asks the plug-in for its prompt, then raises remind-me-later, which starts the module's
 * cooldown.
 */
#include "Tarrow/Modules/AppRating/AppRatingPopupIos.h"

#include "Tarrow/Modules/NativePlugins/iOS/NativeRating.h"

namespace Tarrow::Modules::AppRating {

void AppRatingPopupIos::ShowRatingPopup() {
    NativePlugins::iOS::NativeRating::ShowRatingPopup();
    onRemindMeLater_.Raise();
}

}  // namespace Tarrow::Modules::AppRating
