/*
 * Turns the plug-in's Java callbacks into events by comparing the method name. The constructor
 * tells the proxy which Java interface it stands for, and Invoke then receives the calls made on
 * it.
 */
#include "Tarrow/Modules/NativePlugins/Android/Alert/AlertResponseListener.h"

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"

namespace Tarrow::Modules::NativePlugins::Android::Alert {

AlertResponseListener::AlertResponseListener()
    : Platform::Android::AndroidJavaProxy(Utils::AlertResponseListenerInterfaceName) {}

Platform::Android::JavaValue AlertResponseListener::Invoke(std::string_view method,
                                                           const Platform::Android::JavaArgs& arguments) {
    // The three answers take no arguments, so a call that carries some goes to the base class even
    // if its name matches.
    if (!arguments.empty()) return AndroidJavaProxy::Invoke(method, arguments);
    if (method == "onPositiveResponse")
        onPositiveResponse_.Raise(*this);
    else if (method == "onNegativeResponse")
        onNegativeResponse_.Raise(*this);
    else if (method == "onNeutralResponse")
        onNeutralResponse_.Raise(*this);
    else
        return AndroidJavaProxy::Invoke(method, arguments);
    // Reached only after an event was raised; the answer callbacks have no result, so Java gets
    // null.
    return Platform::Android::JavaNull{};
}

}  // namespace Tarrow::Modules::NativePlugins::Android::Alert
