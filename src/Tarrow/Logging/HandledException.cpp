/*
 * Composes the text of a handled error and logs it as soon as the error is built.
 */
#include "HandledException.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"

namespace Tarrow {

std::string HandledException::GetMessageString(OptionalText objectType, const std::exception_ptr& exception,
                                               OptionalText message) {
    std::string text = "Handled Exception: ";
    text += objectType ? std::string(*objectType) : "Null object";
    // Type "Shop" with message "load" gives "Handled Exception: Shop Message: load"; a null or
    // empty message leaves its part out.
    if (!StringHelper::IsNullOrEmpty(message)) text += " Message: " + std::string(*message);
    if (exception) text += " InnerException: " + ExceptionText::Full(exception);
    return text;
}

HandledException::HandledException(OptionalText objectType, const std::exception_ptr& inner,
                                   OptionalText message, int)
    : message_(GetMessageString(objectType, inner, message)) {
    // The public constructors delegate here, so each logs once; a copy does not log again.
    Debug::LogError(message_);
}

}  // namespace Tarrow
