#pragma once
// What every bridge to the maker's Android plug-ins shares: the host activity, passed first to the
// plug-ins' calls, and the Java names of the plug-in classes and listener interfaces.

#include "platform/android/AndroidJavaObject.h"

namespace Tarrow::Modules::NativePlugins::Android {

class Utils {
public:
    static constexpr const char* NativeAlertClassName = "com.quorvin.android.nativeplugins.NativeAlert";
    static constexpr const char* AlertResponseListenerInterfaceName =
        "com.quorvin.android.nativeplugins.IAlertResponseListener";
    static constexpr const char* NativeLoggerClassName = "com.quorvin.android.nativeplugins.NativeLogger";
    static constexpr const char* NativePackageManagerClassName =
        "com.quorvin.android.nativeplugins.NativePackageManager";
    static constexpr const char* NativeShareClassName = "com.quorvin.android.nativeplugins.NativeShare";
    static constexpr const char* NativeRatingClassName = "com.quorvin.android.nativeplugins.NativeRating";
    static constexpr const char* RatingDialogListenerInterfaceName =
        "com.quorvin.android.nativeplugins.IRatingDialogListener";
    static constexpr const char* ReviewFlowListenerInterfaceName =
        "com.quorvin.android.nativeplugins.IReviewFlowListener";

    // Taken from the engine's player on first use and kept; a missing (null) activity is asked for again.
    static const Platform::Android::AndroidJavaObject& CurrentActivity();
};

}  // namespace Tarrow::Modules::NativePlugins::Android
