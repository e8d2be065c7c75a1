/*
 * Reads the activity at first need and keeps one handle for the whole process, shared by all
 * callers until Release disposes of it.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobAndroidHelperClass.h"

#include "platform/android/AndroidPlayer.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

Platform::Android::AndroidJavaObject& QVAdmobAndroidHelperClass::CachedActivity() {
    // A function-local static is built at the first call, so no handle object exists during the
    // program's static initialisation.
    static Platform::Android::AndroidJavaObject activity;
    return activity;
}

Platform::Android::AndroidJavaObject QVAdmobAndroidHelperClass::CurrentActivity() {
    auto& cached = CachedActivity();
    if (cached.IsNull()) cached = Platform::Android::AndroidPlayer::CurrentActivity();
    return cached;
}

void QVAdmobAndroidHelperClass::Release() {
    CachedActivity().Dispose();
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
