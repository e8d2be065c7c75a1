/*
 * Sends the rating requests to static Java methods and returns without an answer; what the player
 * does arrives later through the listener given with the request. All three calls share one kept
 * plug-in object, constructed by whichever comes first.
 */
#include "Tarrow/Modules/NativePlugins/Android/Rating/AndroidAppRating.h"

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"
#include "platform/android/KeptJavaHandle.h"

namespace Tarrow::Modules::NativePlugins::Android::Rating {

namespace {

const Platform::Android::AndroidJavaObject& NativeJavaObject() {
    static Platform::Android::KeptJavaHandle<Platform::Android::AndroidJavaObject> _nativeJavaObject;
    return _nativeJavaObject.Get(
        [] { return Platform::Android::AndroidJavaObject::Construct(Utils::NativeRatingClassName); });
}

}  // namespace

// The listener goes last here, while the alert plug-in takes it second, so the two argument orders
// must not be mixed up. The texts are plain strings, so an unused button goes over as an empty
// string, not as null.
void AndroidAppRating::ShowRatingDialog(const std::string& title, const std::string& message,
                                        const std::string& positiveButtonText, const std::string& negativeButtonText,
                                        const std::string& neutralButtonText,
                                        const std::shared_ptr<RatingDialogListener>& listener) {
    NativeJavaObject().CallStatic("showRatingDialog", Utils::CurrentActivity(), title, message, positiveButtonText,
                                  negativeButtonText, neutralButtonText, listener);
}

// Takes no texts, and its outcome comes through a different listener type from the star dialog's.
void AndroidAppRating::ShowReviewFlow(const std::shared_ptr<ReviewFlowListener>& listener) {
    NativeJavaObject().CallStatic("launchReviewFlow", Utils::CurrentActivity(), listener);
}

// Needs no activity and no listener, so it does not say which dialog it means.
void AndroidAppRating::CloseRatingDialog() {
    NativeJavaObject().CallStatic("closeRatingDialog");
}

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
