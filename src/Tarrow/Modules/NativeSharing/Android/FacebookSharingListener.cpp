/*
 * Translates the plug-in's Java callbacks, which arrive as a method name and arguments, into the
 * listener's typed events.
 */
#include "Tarrow/Modules/NativeSharing/Android/FacebookSharingListener.h"

#include "Tarrow/Modules/NativeSharing/Android/Utils.h"
#include "platform/android/JavaConvert.h"

namespace Tarrow::Modules::NativeSharing::Android {

using Platform::Android::JavaArgs;
using Platform::Android::JavaValue;

// The proxy stands for the Java interface named by this constant, whose value is the Facebook
// listener.
FacebookSharingListener::FacebookSharingListener()
    : Platform::Android::AndroidJavaProxy(Utils::AlertResponseListenerInterfaceName) {}

JavaValue FacebookSharingListener::Invoke(std::string_view method, const JavaArgs& arguments) {
    // Read only in the branches that have an argument: at(0) would throw for onCancel. A null Java
    // string becomes "".
    const auto text = [&] {
        return Platform::Android::FromJava<std::optional<std::string>>(arguments.at(0), method).value_or("");
    };
    // Name and argument count must both match; everything else goes to the base class.
    if (arguments.size() == 1 && method == "onSuccess")
        onSuccess_.Raise(*this, OnSuccessEventArgs{text()});
    else if (arguments.empty() && method == "onCancel")
        onCancel_.Raise(*this);
    else if (arguments.size() == 1 && method == "onError")
        onError_.Raise(*this, OnErrorEventArgs{text()});
    else
        return AndroidJavaProxy::Invoke(method, arguments);
    return Platform::Android::JavaNull{};
}

}  // namespace Tarrow::Modules::NativeSharing::Android
