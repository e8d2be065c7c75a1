/*
 * Picks the prompt for the running platform; the first test that matches wins, so the Linux editor
 * gets its dialog before Android or iOS is considered.
 */
#include "Tarrow/Modules/AppRating/AppRatingPopupFactory.h"

#include "Tarrow/Modules/AppRating/AppRatingPopupAndroid.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupDummy.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupEditor.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupIos.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::AppRating {

std::shared_ptr<IAppRatingPopup> AppRatingPopupFactory::CreateImplementation() {
    if (Native::RunningPlatform() == RuntimePlatform::LinuxEditor) return std::make_shared<AppRatingPopupEditor>();
    // Must stay a make_shared: this prompt calls weak_from_this to show itself.
    if (Native::IsRunOnAndroid()) return std::make_shared<AppRatingPopupAndroid>();
    if (Native::IsRunOnIos()) return std::make_shared<AppRatingPopupIos>();
    return std::make_shared<AppRatingPopupDummy>();
}

}  // namespace Tarrow::Modules::AppRating
