#pragma once
// A field named for reflection (ReflectedMembers): what the debug value lines read from a record.

#include <string_view>

namespace UiToolkit {

struct FieldInfo {
    std::string_view Name;
};

}  // namespace UiToolkit
