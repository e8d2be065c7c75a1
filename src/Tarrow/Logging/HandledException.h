#pragma once
// An error reported to the crash reporter without stopping. Building one logs its text as an error.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Utilities/StringHelper.h"
#include "Tarrow/Utilities/TypeName.h"

namespace Tarrow {

class HandledException : public std::exception {
public:
    static constexpr std::string_view kFullTypeName = "Tarrow.HandledException";

    // obj is the object the failure is about (its type is named); none gives "Null object".
    template <NamedType T>
    HandledException(const T* obj, std::exception_ptr inner = nullptr, OptionalText message = std::nullopt)
        : HandledException(obj ? OptionalText(TypeName::Of(*obj).Full()) : std::nullopt, inner, message, 0) {}
    HandledException(std::nullptr_t, std::exception_ptr inner = nullptr, OptionalText message = std::nullopt)
        : HandledException(std::nullopt, inner, message, 0) {}

    // objectType is the full type name of the object, none when there is no object.
    static std::string GetMessageString(OptionalText objectType, const std::exception_ptr& exception,
                                        OptionalText message);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }

private:
    HandledException(OptionalText objectType, const std::exception_ptr& inner, OptionalText message, int);

    std::string message_;
};

}  // namespace Tarrow
