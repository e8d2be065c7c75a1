#pragma once
// The library writes its log lines with rich-text tags for the in-app consoles. On a terminal they become
// ANSI styles; anywhere else (a file, a pipe) the tags are dropped. Text without tags stays as it is.

#include <string>
#include <string_view>

namespace Tarrow {

class ConsoleMarkup {
public:
    static std::string ToAnsi(std::string_view richText);
    static std::string Strip(std::string_view richText);
    // The log sink's echo style.
    static std::string ForConsole(std::string_view richText, bool terminal);
};

}  // namespace Tarrow
