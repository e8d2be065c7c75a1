/*
 * Forwards a chooser request unchanged to a static Java method, through a class handle shared by
 * all calls.
 */
#include "Tarrow/Modules/Sharing/Android/SharingAndroidHelper.h"

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/KeptJavaHandle.h"

namespace Tarrow::Sharing::Android {

namespace {

// The static inside the function puts the Java class lookup off until the first call, instead of
// doing it while the program loads.
const Platform::Android::AndroidJavaClass& JavaClass() {
    static Platform::Android::KeptJavaHandle<Platform::Android::AndroidJavaClass> handle;
    return handle.Get([] { return Platform::Android::AndroidJavaClass(SharingAndroidHelper::JavaClassName); });
}

}  // namespace

void SharingAndroidHelper::OpenChooser(const std::string& title, const std::string& message,
                                       const std::string& subject, const std::vector<std::uint8_t>& imageBytes,
                                       const std::vector<std::string>& priorityArray) {
    // The Java method is named by a string, so the compiler cannot check it: its name, argument
    // order and types must be changed on both sides together.
    JavaClass().CallStatic("OpenChooser", title, message, subject, imageBytes, priorityArray);
}

}  // namespace Tarrow::Sharing::Android
