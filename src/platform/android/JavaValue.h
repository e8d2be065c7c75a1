#pragma once
// A value crossing the Android bridge: a Java argument or result. Java's reference types may be null,
// so a String, array, object or proxy parameter also accepts JavaNull.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Android {

class JavaInstance;
class AndroidJavaProxy;

struct JavaNull {
    bool operator==(const JavaNull&) const = default;
};

using JavaValue =
    std::variant<JavaNull, bool, std::int32_t, std::int64_t, float, std::string, std::vector<std::uint8_t>,
                 std::vector<std::string>, std::shared_ptr<JavaInstance>, std::shared_ptr<AndroidJavaProxy>,
                 std::vector<std::shared_ptr<JavaInstance>>>;
using JavaArgs = std::vector<JavaValue>;

enum class JavaType { Void, Null, Bool, Int, Long, Float, String, Bytes, Strings, Object, Proxy, Objects };

JavaType TypeOf(const JavaValue& value);
const char* ToString(JavaType type);
// Whether a value can be passed where `parameter` is declared.
bool IsAssignable(JavaType parameter, const JavaValue& value);
// The value as a journal or log shows it: strings quoted, objects by class name.
std::string Describe(const JavaValue& value);

}  // namespace Platform::Android
