/*
 * Writes log lines by calling instance methods on one shared Java logger object. Each level has
 * two overloads that call the same Java method name, and the number of strings passed tells the
 * tagged form from the untagged one. The first call of any level constructs the object, and later
 * calls reuse it.
 */
#include "Tarrow/Modules/NativePlugins/Android/NativeLogger.h"

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"
#include "platform/android/KeptJavaHandle.h"

namespace Tarrow::Modules::NativePlugins::Android {

namespace {

// The handle is a function-local static, so it is set up when first needed and not at program
// start, before Java may be ready.
const Platform::Android::AndroidJavaObject& NativeJavaObject() {
    static Platform::Android::KeptJavaHandle<Platform::Android::AndroidJavaObject> _nativeJavaObject;
    return _nativeJavaObject.Get(
        [] { return Platform::Android::AndroidJavaObject::Construct(Utils::NativeLoggerClassName); });
}

}  // namespace

void NativeLogger::Verbose(const std::string& message) { NativeJavaObject().Call("v", message); }
// The tag goes first. Both parameters are strings, so swapped arguments would still compile and
// log the message as the tag.
void NativeLogger::Verbose(const std::string& tag, const std::string& message) { NativeJavaObject().Call("v", tag, message); }
void NativeLogger::Debug(const std::string& message) { NativeJavaObject().Call("d", message); }
void NativeLogger::Debug(const std::string& tag, const std::string& message) { NativeJavaObject().Call("d", tag, message); }
void NativeLogger::Info(const std::string& message) { NativeJavaObject().Call("i", message); }
void NativeLogger::Info(const std::string& tag, const std::string& message) { NativeJavaObject().Call("i", tag, message); }
void NativeLogger::Warning(const std::string& message) { NativeJavaObject().Call("w", message); }
void NativeLogger::Warning(const std::string& tag, const std::string& message) { NativeJavaObject().Call("w", tag, message); }
void NativeLogger::Error(const std::string& message) { NativeJavaObject().Call("e", message); }
void NativeLogger::Error(const std::string& tag, const std::string& message) { NativeJavaObject().Call("e", tag, message); }
// A level of its own on the Java side, which INativeLogger does not offer; it is reached only by
// calling this class directly.
void NativeLogger::Wtf(const std::string& message) { NativeJavaObject().Call("wtf", message); }
void NativeLogger::Wtf(const std::string& tag, const std::string& message) { NativeJavaObject().Call("wtf", tag, message); }

}  // namespace Tarrow::Modules::NativePlugins::Android
