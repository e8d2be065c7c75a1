/*
 * Holds one class's static methods in a JavaInstance marked Static, so they share its overload
 * choice and journalling, and keeps static fields and constructors in tables of its own. Fill the
 * tables before the class is registered with the bridge.
 */
#pragma once
// The desktop side of one Java class: its static methods, static fields and constructors.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaInstance.h"

namespace Platform::Android {

class JavaClassStandIn {
public:
    using FieldReader = std::function<JavaValue()>;
    using Constructor = std::function<std::shared_ptr<JavaInstance>(const JavaArgs&)>;

    // className is copied for className_ first and moved into statics_ after; this relies on
    // className_ being declared before statics_.
    explicit JavaClassStandIn(std::string className)
        : className_(className), statics_(std::move(className), JavaCallKind::Static) {}

    const std::string& ClassName() const { return className_; }
    JavaInstance& Statics() { return statics_; }

    void AddStaticField(std::string name, JavaType type, FieldReader read);
    void AddConstructor(std::vector<JavaType> parameters, Constructor construct);

    JavaValue ReadStaticField(std::string_view name, JavaType& type);
    std::shared_ptr<JavaInstance> Construct(const JavaArgs& arguments);

private:
    struct Field {
        JavaType Type;
        FieldReader Read;
    };
    std::string className_;
    JavaInstance statics_;
    // std::less<> lets ReadStaticField search with a string_view without building a string.
    std::map<std::string, Field, std::less<>> fields_;
    std::vector<std::pair<std::vector<JavaType>, Constructor>> constructors_;
};

}  // namespace Platform::Android
