/*
 * Records a call arriving from Java before handing it to the virtual Invoke, so the journal also
 * holds calls that end in an exception. The base Invoke refuses every method, which makes it the
 * fallback for names a subclass does not handle.
 */
#include "platform/android/AndroidJavaProxy.h"

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaException.h"

namespace Platform::Android {

JavaValue AndroidJavaProxy::CallFromJava(std::string_view method, const JavaArgs& arguments) {
    AndroidBridge::Instance().Record(
        JavaCall{JavaCallKind::Proxy, interfaceName_, std::string(method), arguments});
    return Invoke(method, arguments);
}

JavaValue AndroidJavaProxy::Invoke(std::string_view method, const JavaArgs&) {
    throw AndroidJavaException("java.lang.AbstractMethodError: " + interfaceName_ + "." +
                               std::string(method));
}

}  // namespace Platform::Android
