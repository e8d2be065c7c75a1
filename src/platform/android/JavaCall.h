#pragma once
// One journalled bridge call: a static call or field read on a class, a constructor, an instance call,
// or a call from Java into a proxy.

#include <string>

#include "platform/android/JavaValue.h"

namespace Platform::Android {

enum class JavaCallKind { Static, Field, Constructor, Instance, Proxy };

struct JavaCall {
    JavaCallKind Kind = JavaCallKind::Static;
    std::string ClassName;
    std::string Member;
    JavaArgs Arguments;

    // "ClassName.Member(arg, ...)" for messages and failing assertions.
    std::string ToString() const;
};

}  // namespace Platform::Android
