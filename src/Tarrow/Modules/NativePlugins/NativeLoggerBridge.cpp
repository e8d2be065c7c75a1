/*
 * Writes info lines through a logger object of its own and keeps Java failures away from the
 * caller.
 */
#include "Tarrow/Modules/NativePlugins/NativeLoggerBridge.h"

#include <exception>

#include "Tarrow/Logging/Debug.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaObject.h"

namespace Tarrow::Modules::NativePlugins {

namespace {

Platform::Android::AndroidJavaObject& Logger() {
    static Platform::Android::AndroidJavaObject logger;
    return logger;
}

}  // namespace

void NativeLoggerBridge::Info(const std::string& message) {
    try {
        // If construction throws, the assignment never happens, so the next Info tries again.
        if (!Logger()) Logger() = Platform::Android::AndroidJavaObject::Construct(NativeLoggerClassName);
        Logger().Call("i", message);
    } catch (const std::exception& error) {
        // The failure goes to the engine log and the message is dropped.
        Debug::LogException(error);
    }
}

void NativeLoggerBridge::Release() {
    Logger().Dispose();
}

}  // namespace Tarrow::Modules::NativePlugins
