/*
 * Keeps methods by name with their overloads, and fields as functions that are run at each read.
 * Invoke first selects an overload, then journals the call, then runs the body, so a call that
 * fits nothing raises an exception and leaves no journal entry. A field read follows the same
 * order.
 */
#include "platform/android/JavaInstance.h"

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaException.h"

namespace Platform::Android {

void JavaInstance::AddMethod(std::string name, std::vector<JavaType> parameters, Body body) {
    // Entries of one name keep the order they were added in. Adding the same parameter list again
    // does not replace the first body, which continues to be the one selected.
    methods_.emplace(std::move(name), Method{std::move(parameters), std::move(body)});
}

const JavaInstance::Method& JavaInstance::Select(std::string_view method, const JavaArgs& arguments) const {
    auto [first, last] = methods_.equal_range(method);
    if (first == last) {
        throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + std::string(method) + " in " +
                                   className_);
    }
    // The first overload with the right count and assignable arguments wins; there is no search
    // for a closer match, so the order of AddMethod calls decides when several fit.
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
    // The reference points into the multimap, whose elements stay in place on insertion, so a body
    // may add methods while it runs.
    const Method& selected = Select(method, arguments);
    // Recorded before the body runs, so a body that throws still leaves its entry, and calls made
    // inside it appear after this one.
    AndroidBridge::Instance().Record(JavaCall{callKind_, className_, std::string(method), arguments});
    return selected.Run(arguments);
}

void JavaInstance::AddField(std::string name, std::function<JavaValue()> read) {
    fields_[std::move(name)] = std::move(read);
}

JavaValue JavaInstance::ReadField(std::string_view name) {
    auto it = fields_.find(name);
    if (it == fields_.end()) {
        throw AndroidJavaException("java.lang.NoSuchFieldError: no field " + std::string(name) + " in " +
                                   className_);
    }
    AndroidBridge::Instance().Record(JavaCall{JavaCallKind::Field, className_, std::string(name), {}});
    return it->second();
}

void JavaInstance::SetField(std::string name, JavaValue value) {
    // The reader owns the value and returns a copy at each read. Setting the field again replaces
    // the whole reader, including one given to AddField.
    AddField(std::move(name), [value = std::move(value)] { return value; });
}

}  // namespace Platform::Android
