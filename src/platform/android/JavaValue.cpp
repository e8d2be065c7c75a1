/*
 * Sorts a JavaValue by the variant alternative it holds: TypeOf maps the alternative's index to a
 * JavaType, IsAssignable compares that type with a declared parameter, and Describe visits the
 * same alternatives to make text.
 */
#include "platform/android/JavaValue.h"

#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaInstance.h"

namespace Platform::Android {

JavaType TypeOf(const JavaValue& value) {
    // Entries follow the order of the alternatives in JavaValue, so adding or moving one there
    // needs the same change here. A std::int32_t is alternative 2 and gives Int. Void has no
    // entry, since no value holds it.
    static constexpr JavaType kByIndex[] = {
        JavaType::Null,   JavaType::Bool,  JavaType::Int,     JavaType::Long,   JavaType::Float,
        JavaType::String, JavaType::Bytes, JavaType::Strings, JavaType::Object, JavaType::Proxy,
        JavaType::Objects};
    return kByIndex[value.index()];
}

const char* ToString(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "void";
        case JavaType::Null:
            return "null";
        case JavaType::Bool:
            return "boolean";
        case JavaType::Int:
            return "int";
        case JavaType::Long:
            return "long";
        case JavaType::Float:
            return "float";
        case JavaType::String:
            return "String";
        case JavaType::Bytes:
            return "byte[]";
        case JavaType::Strings:
            return "String[]";
        case JavaType::Object:
            return "Object";
        case JavaType::Proxy:
            return "interface";
        case JavaType::Objects:
            return "Object[]";
    }
    return "?";
}

bool IsAssignable(JavaType parameter, const JavaValue& value) {
    const JavaType actual = TypeOf(value);
    // Types must match exactly, with no widening: a std::int32_t passed for a Long parameter is
    // refused. An empty JavaInstance pointer still counts as Object, not Null, so it fits an
    // Object parameter but not a String one.
    if (actual == parameter) return true;
    if (actual != JavaType::Null) return false;
    switch (parameter) {
        case JavaType::String:
        case JavaType::Bytes:
        case JavaType::Strings:
        case JavaType::Object:
        case JavaType::Proxy:
        case JavaType::Objects:
            return true;
        // JavaNull is refused for Void and the primitives; a Null parameter was already accepted
        // by the equality test above.
        default:
            return false;
    }
}

std::string Describe(const JavaValue& value) {
    struct Visitor {
        std::string operator()(JavaNull) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
        // std::to_string prints six decimals, so 1.5f is shown as 1.500000f.
        std::string operator()(float f) const { return std::to_string(f) + "f"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<std::uint8_t>& b) const {
            return "byte[" + std::to_string(b.size()) + "]";
        }
        std::string operator()(const std::vector<std::string>& s) const {
            return "String[" + std::to_string(s.size()) + "]";
        }
        // An empty pointer reads the same as JavaNull here, although TypeOf tells the two apart.
        std::string operator()(const std::shared_ptr<JavaInstance>& o) const {
            return o ? o->ClassName() : "null";
        }
        std::string operator()(const std::shared_ptr<AndroidJavaProxy>& p) const {
            return p ? p->InterfaceName() : "null";
        }
        std::string operator()(const std::vector<std::shared_ptr<JavaInstance>>& o) const {
            return "Object[" + std::to_string(o.size()) + "]";
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Platform::Android
