/*
 * Turns use of a disposed class handle into an AndroidJavaException instead of a null dereference.
 */
#include "platform/android/AndroidJavaClass.h"

namespace Platform::Android {

JavaClassStandIn& AndroidJavaClass::Checked() const {
    if (!standIn_) throw AndroidJavaException("java.lang.IllegalStateException: disposed class handle");
    return *standIn_;
}

}  // namespace Platform::Android
