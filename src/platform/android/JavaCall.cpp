/*
 * Writes a call as text: a field read is "A.b", while other kinds get parentheses even without
 * arguments, as in "A.b()".
 */
#include "platform/android/JavaCall.h"

namespace Platform::Android {

std::string JavaCall::ToString() const {
    std::string text = ClassName + "." + Member;
    if (Kind == JavaCallKind::Field) return text;
    text += "(";
    for (size_t i = 0; i < Arguments.size(); ++i) {
        if (i > 0) text += ", ";
        text += Describe(Arguments[i]);
    }
    return text + ")";
}

}  // namespace Platform::Android
