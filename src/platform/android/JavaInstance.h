#pragma once
// A desktop object standing in for a Java object: its class name and a table of its methods, each with
// its declared parameter types. Calls are checked against the table and journalled before they run.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaCall.h"
#include "platform/android/JavaValue.h"

namespace Platform::Android {

class JavaInstance {
public:
    using Body = std::function<JavaValue(const JavaArgs&)>;

    explicit JavaInstance(std::string className, JavaCallKind callKind = JavaCallKind::Instance)
        : className_(std::move(className)), callKind_(callKind) {}
    virtual ~JavaInstance() = default;
    JavaInstance(const JavaInstance&) = delete;
    JavaInstance& operator=(const JavaInstance&) = delete;

    const std::string& ClassName() const { return className_; }

    // Overloads are told apart by their parameter lists.
    void AddMethod(std::string name, std::vector<JavaType> parameters, Body body);
    // Raises AndroidJavaException for an unknown method or arguments that fit no overload.
    JavaValue Invoke(std::string_view method, const JavaArgs& arguments);

    // An instance field, read through `read` at every access (DisplayMetrics.density).
    void AddField(std::string name, std::function<JavaValue()> read);
    // Raises AndroidJavaException for an unknown field; journalled like a static field read.
    JavaValue ReadField(std::string_view name);
    // A field holding one value.
    void SetField(std::string name, JavaValue value);

private:
    struct Method {
        std::vector<JavaType> Parameters;
        Body Run;
    };
    const Method& Select(std::string_view method, const JavaArgs& arguments) const;

    std::string className_;
    JavaCallKind callKind_;
    std::multimap<std::string, Method, std::less<>> methods_;
    std::map<std::string, std::function<JavaValue()>, std::less<>> fields_;
};

}  // namespace Platform::Android
