#pragma once
// The host activity for the ad library's calls, read from the engine's Android player once it is there.

#include "platform/android/AndroidJavaObject.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

class QVAdmobAndroidHelperClass {
public:
    // Kept once read; a null activity is read again at the next use. Main thread only.
    static Platform::Android::AndroidJavaObject CurrentActivity();
    // Lets go of the kept handle, as the Java side goes with the app.
    static void Release();

private:
    static Platform::Android::AndroidJavaObject& CachedActivity();
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
