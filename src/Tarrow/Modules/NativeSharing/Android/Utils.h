#pragma once
// What the bridges to the maker's sharing plug-in share: the host activity and the Java names.

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"

namespace Tarrow::Modules::NativeSharing::Android {

class Utils {
public:
    static constexpr const char* FacebookSharingClassName = "com.quorvin.android.nativesharing.FacebookSharing";
    static constexpr const char* TwitterSharingClassName = "com.quorvin.android.nativesharing.TwitterSharing";
    static constexpr const char* MessengerSharingClassName = "com.quorvin.android.nativesharing.MessengerSharing";
    static constexpr const char* WhatsAppSharingClassName = "com.quorvin.android.nativesharing.WhatsAppSharing";
    static constexpr const char* InstagramSharingClassName = "com.quorvin.android.nativesharing.InstagramSharing";
    // Named after the alert's constant, but it names the Facebook listener.
    static constexpr const char* AlertResponseListenerInterfaceName =
        "com.quorvin.android.nativesharing.IFacebookSharingListener";

    static const Platform::Android::AndroidJavaObject& CurrentActivity() {
        return NativePlugins::Android::Utils::CurrentActivity();
    }
};

}  // namespace Tarrow::Modules::NativeSharing::Android
