#pragma once
// The current call stack as breadcrumb texts: "<declaring type, dotted> <method>" for each frame whose
// name the executable exports, else the frame's raw text. Names come from glibc's backtrace.

#include <string>
#include <string_view>
#include <vector>

namespace Tarrow {

class CallStack {
public:
    // Innermost first, leaving out this call and the `skip` frames above it.
    [[gnu::noinline]] static std::vector<std::string> Frames(int skip);
    // "Tarrow.DataCache LoadString" for a signature such as "static std::string
    // Tarrow::DataCache::LoadString(std::string_view)"; the name alone when it has no declaring type.
    static std::string MethodText(std::string_view signature);
};

}  // namespace Tarrow
