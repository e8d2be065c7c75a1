#pragma once
// The iOS logger plug-in's entry points; empty in this build.

#include <string>

namespace Tarrow::Modules::NativePlugins::iOS {

class NativeLogger {
public:
    static void Initialize() {}
    static void Default(const std::string&) {}
    static void Info(const std::string&) {}
    static void Debug(const std::string&) {}
    static void Error(const std::string&) {}
    static void Fault(const std::string&) {}
};

}  // namespace Tarrow::Modules::NativePlugins::iOS
