/*
 * Stops a call or field read through an empty handle, naming the member in the exception.
 */
#include "platform/android/AndroidJavaObject.h"

namespace Platform::Android {

JavaInstance& AndroidJavaObject::Checked(std::string_view method) const {
    if (!instance_)
        throw AndroidJavaException("java.lang.NullPointerException: " + std::string(method) + " on null");
    return *instance_;
}

}  // namespace Platform::Android
