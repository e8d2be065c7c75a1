#pragma once
// The system log through the maker's Java logger plug-in: one logger object, made on first use and kept,
// whose instance methods v, d, i, w, e and wtf write a line at their level, with or without a tag.

#include <string>

namespace Tarrow::Modules::NativePlugins::Android {

class NativeLogger {
public:
    static void Verbose(const std::string& message);
    static void Verbose(const std::string& tag, const std::string& message);
    static void Debug(const std::string& message);
    static void Debug(const std::string& tag, const std::string& message);
    static void Info(const std::string& message);
    static void Info(const std::string& tag, const std::string& message);
    static void Warning(const std::string& message);
    static void Warning(const std::string& tag, const std::string& message);
    static void Error(const std::string& message);
    static void Error(const std::string& tag, const std::string& message);
    static void Wtf(const std::string& message);
    static void Wtf(const std::string& tag, const std::string& message);
};

}  // namespace Tarrow::Modules::NativePlugins::Android
