/*
 * Turns C++ values into JavaValue alternatives with ToJava, choosing the branch at compile time,
 * and reads them back with FromJava, which checks the alternative at run time. Reading is exact:
 * no number is widened or narrowed on the way back, and a mismatch raises AndroidJavaException.
 */
#pragma once
// C++ values to and from bridge values, with the result type checked as JNI checks a call's signature.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaValue.h"

namespace Platform::Android {

class AndroidJavaObject;

template <class T>
struct IsProxyPointer : std::false_type {};
// True for a shared_ptr to AndroidJavaProxy or to a class derived from it; P must be a complete
// type here for the base check to work.
template <class P>
struct IsProxyPointer<std::shared_ptr<P>> : std::is_base_of<AndroidJavaProxy, P> {};

// The order of the branches matters: bool and std::int64_t are integral types too, so they are
// tested before the general integral branch, which would turn them into an int.
template <class T>
JavaValue ToJava(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, JavaNull>) {
        return JavaNull{};
    } else if constexpr (std::is_same_v<V, JavaValue>) {
        return value;
    } else if constexpr (std::is_same_v<V, bool>) {
        return value;
    } else if constexpr (std::is_same_v<V, std::int64_t>) {
        return value;
    } else if constexpr (std::is_integral_v<V>) {
        // Every remaining integer type becomes a 32-bit int, so a value that must stay a long has
        // to be passed as std::int64_t. An unsigned 3000000000 would arrive as -1294967296.
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        // A double is narrowed to float here, so a method that takes it must declare a float.
        return static_cast<float>(value);
    } else if constexpr (std::is_convertible_v<V, std::string_view>) {
        // Takes string literals, std::string and string_view, and copies the text. A char pointer
        // must not be null, as string_view would read through it; pass nullptr itself or an empty
        // optional for a null String.
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        return value ? JavaValue(*value) : JavaValue(JavaNull{});
    } else if constexpr (std::is_same_v<V, std::vector<std::uint8_t>> ||
                         std::is_same_v<V, std::vector<std::string>>) {
        return value;
    } else if constexpr (IsProxyPointer<V>::value) {
        // A null pointer becomes JavaNull and not an empty proxy pointer, so receivers that test
        // for JavaNull recognise a missing listener.
        if (!value) return JavaNull{};
        return std::static_pointer_cast<AndroidJavaProxy>(value);
    } else {
        // A type that reaches this branch must have a ToJava member, or the call does not compile.
        return value.ToJava();  // AndroidJavaObject
    }
}

// Raises AndroidJavaException naming `what` when the value is not of type R.
template <class R>
R FromJava(const JavaValue& value, std::string_view what);

// A void call accepts and drops whatever value came back, even one that is not null.
template <>
inline void FromJava<void>(const JavaValue&, std::string_view) {}

namespace Detail {
[[noreturn]] inline void WrongType(std::string_view what, const char* wanted, const JavaValue& value) {
    throw AndroidJavaException(std::string(what) + ": expected " + wanted + ", got " +
                               ToString(TypeOf(value)));
}
template <class T>
T Get(const JavaValue& value, std::string_view what, const char* wanted) {
    // Only the exact alternative matches: an int read as std::int64_t raises an exception and is
    // not widened.
    if (auto p = std::get_if<T>(&value)) return *p;
    WrongType(what, wanted, value);
}
}  // namespace Detail

template <>
inline bool FromJava<bool>(const JavaValue& v, std::string_view what) {
    return Detail::Get<bool>(v, what, "boolean");
}
template <>
inline std::int32_t FromJava<std::int32_t>(const JavaValue& v, std::string_view what) {
    return Detail::Get<std::int32_t>(v, what, "int");
}
template <>
inline std::int64_t FromJava<std::int64_t>(const JavaValue& v, std::string_view what) {
    return Detail::Get<std::int64_t>(v, what, "long");
}
template <>
inline float FromJava<float>(const JavaValue& v, std::string_view what) {
    return Detail::Get<float>(v, what, "float");
}
// A null String reads as none.
template <>
inline std::optional<std::string> FromJava<std::optional<std::string>>(const JavaValue& v,
                                                                       std::string_view what) {
    // Null is handled before Get, which would reject it. The bool and number readers have no such
    // step, so a null raises an exception there.
    if (std::holds_alternative<JavaNull>(v)) return std::nullopt;
    return Detail::Get<std::string>(v, what, "String");
}

}  // namespace Platform::Android
