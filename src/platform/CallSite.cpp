#include "platform/CallSite.h"

#include <string_view>

namespace Platform {

std::string CallSite::Text() const {
    std::string_view file = File ? File : "";
    // Takes the last "/src/" and drops the slash: "/a/src/b/src/C.cpp" becomes "src/C.cpp". A path
    // without it stays whole.
    if (const auto src = file.rfind("/src/"); src != std::string_view::npos) file.remove_prefix(src + 1);
    std::string text = Function && *Function ? Function : "<unknown>";
    text += " (at ";
    text += file;
    text += ':';
    text += std::to_string(Line);
    text += ')';
    return text;
}

}  // namespace Platform
