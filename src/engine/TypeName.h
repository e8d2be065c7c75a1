#pragma once
// Every component class names itself: a full name with a dotted namespace ("Tarrow.ThreadManager") and the
// short name after the last dot ("ThreadManager"). Logs and object names use these, never a mangled name.
//
//     class ThreadManager : public Engine::Component {
//         ENGINE_TYPE_NAME("Tarrow.ThreadManager")
//         ...
//     };

#include <string_view>

namespace Engine {

constexpr std::string_view ShortTypeName(std::string_view fullName) {
    const auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

// For any class that declares kFullTypeName (the macro below does).
template <class T>
struct TypeName {
    static constexpr std::string_view Full = T::kFullTypeName;
    static constexpr std::string_view Short = ShortTypeName(T::kFullTypeName);
};

}  // namespace Engine

#define ENGINE_TYPE_NAME(fullName)                              \
public:                                                         \
    static constexpr std::string_view kFullTypeName = fullName; \
    std::string_view FullTypeName() const override {            \
        return kFullTypeName;                                   \
    }                                                           \
                                                                \
private:
