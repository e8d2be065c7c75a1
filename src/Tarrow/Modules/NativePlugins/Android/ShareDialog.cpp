/*
 * Starts sharing through static Java methods, with the current activity first, and returns no
 * outcome to the caller.
 */
#include "Tarrow/Modules/NativePlugins/Android/ShareDialog.h"

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"
#include "platform/android/KeptJavaHandle.h"

namespace Tarrow::Modules::NativePlugins::Android {

namespace {

// Constructed on the first share of either kind and reused by both.
const Platform::Android::AndroidJavaObject& NativeJavaObject() {
    static Platform::Android::KeptJavaHandle<Platform::Android::AndroidJavaObject> _nativeJavaObject;
    return _nativeJavaObject.Get(
        [] { return Platform::Android::AndroidJavaObject::Construct(Utils::NativeShareClassName); });
}

}  // namespace

// Only the text to put in front is passed; the store link itself is not supplied here.
void ShareDialog::ShareApp(const std::string& prependedMessage) {
    NativeJavaObject().CallStatic("startPlayStoreIntent", Utils::CurrentActivity(), prependedMessage);
}

// The whole text comes from the caller.
void ShareDialog::ShareMessage(const std::string& message) {
    NativeJavaObject().CallStatic("startCustomIntent", Utils::CurrentActivity(), message);
}

}  // namespace Tarrow::Modules::NativePlugins::Android
