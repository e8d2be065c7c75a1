/*
 * Hands each level one to one to the Java logger bridge through its one-argument overloads. The
 * class holds no state of its own, since the bridge keeps the Java object for all callers.
 */
#include "Tarrow/Modules/NativeLogger/NativeLoggerAndroid.h"

#include "Tarrow/Modules/NativePlugins/Android/NativeLogger.h"

namespace Tarrow::Modules::NativeLogger {

using Bridge = NativePlugins::Android::NativeLogger;

void NativeLoggerAndroid::LogVerbose(const std::string& message) { Bridge::Verbose(message); }
void NativeLoggerAndroid::LogDebug(const std::string& message) { Bridge::Debug(message); }
void NativeLoggerAndroid::LogInfo(const std::string& message) { Bridge::Info(message); }
void NativeLoggerAndroid::LogWarning(const std::string& message) { Bridge::Warning(message); }
void NativeLoggerAndroid::LogError(const std::string& message) { Bridge::Error(message); }

}  // namespace Tarrow::Modules::NativeLogger
