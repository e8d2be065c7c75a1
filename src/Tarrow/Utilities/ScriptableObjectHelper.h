#pragma once
// Makes an asset record at a path in the editor; this build has no editor, so it does nothing.

#include <string_view>

namespace Tarrow {

class ScriptableObjectHelper {
public:
    template <class T>
    static void Create(std::string_view /*path*/, bool /*select*/ = true) {}
};

}  // namespace Tarrow
