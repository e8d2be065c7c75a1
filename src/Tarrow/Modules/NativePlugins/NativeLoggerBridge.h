#pragma once
// The system log through the maker's Java logger plug-in: one logger object, made on first use and
// kept, whose instance methods v, d, i, w and e write a line at their level.
#include <string>

namespace Tarrow::Modules::NativePlugins {

class NativeLoggerBridge {
public:
    static constexpr const char* NativeLoggerClassName = "com.quorvin.android.nativeplugins.NativeLogger";

    static void Info(const std::string& message);
    // Lets go of the kept logger object, as the Java side goes with the app.
    static void Release();
};

}  // namespace Tarrow::Modules::NativePlugins
