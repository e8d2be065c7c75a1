#include "platform/android/JavaInstance.h"

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaException.h"

namespace Platform::Android {

void JavaInstance::AddMethod(std::string name, std::vector<JavaType> parameters, Body body) {
    methods_.emplace(std::move(name), Method{std::move(parameters), std::move(body)});
}

const JavaInstance::Method& JavaInstance::Select(std::string_view method, const JavaArgs& arguments) const {
    auto [first, last] = methods_.equal_range(method);
    if (first == last) {
        throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + std::string(method) + " in " +
                                   className_);
    }
    for (auto it = first; it != last; ++it) {
        const auto& parameters = it->second.Parameters;
        if (parameters.size() != arguments.size()) continue;
        bool fits = true;
        for (size_t i = 0; i < parameters.size() && fits; ++i)
            fits = IsAssignable(parameters[i], arguments[i]);
        if (fits) return it->second;
    }
    JavaCall attempted{callKind_, className_, std::string(method), arguments};
    throw AndroidJavaException("java.lang.NoSuchMethodError: no overload for " + attempted.ToString());
}

JavaValue JavaInstance::Invoke(std::string_view method, const JavaArgs& arguments) {
    const Method& selected = Select(method, arguments);
    AndroidBridge::Instance().Record(JavaCall{callKind_, className_, std::string(method), arguments});
    return selected.Run(arguments);
}

void JavaInstance::SetField(std::string name, JavaValue value) {
    fields_.insert_or_assign(std::move(name), std::move(value));
}

JavaValue JavaInstance::GetField(std::string_view name) const {
    auto found = fields_.find(name);
    if (found == fields_.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError: no field " + std::string(name) + " in " + className_);
    return found->second;
}

}  // namespace Platform::Android
