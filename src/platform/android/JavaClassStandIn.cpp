/*
 * Looks up static fields by name and constructors by argument list. A match is journalled before
 * its function runs; a miss raises a Java-style exception and leaves no journal entry. Static
 * methods do not pass through here but through the JavaInstance that Statics returns.
 */
#include "platform/android/JavaClassStandIn.h"

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaException.h"

namespace Platform::Android {

void JavaClassStandIn::AddStaticField(std::string name, JavaType type, FieldReader read) {
    // A second field of the same name replaces the first, whereas constructors pile up as
    // overloads.
    fields_[std::move(name)] = Field{type, std::move(read)};
}

void JavaClassStandIn::AddConstructor(std::vector<JavaType> parameters, Constructor construct) {
    constructors_.emplace_back(std::move(parameters), std::move(construct));
}

JavaValue JavaClassStandIn::ReadStaticField(std::string_view name, JavaType& type) {
    auto it = fields_.find(name);
    if (it == fields_.end()) {
        throw AndroidJavaException("java.lang.NoSuchFieldError: no static field " + std::string(name) +
                                   " in " + className_);
    }
    AndroidBridge::Instance().Record(JavaCall{JavaCallKind::Field, className_, std::string(name), {}});
    // The declared type goes back to the caller, who can check it against the wanted type; it is
    // left untouched when the field is unknown.
    type = it->second.Type;
    return it->second.Read();
}

std::shared_ptr<JavaInstance> JavaClassStandIn::Construct(const JavaArgs& arguments) {
    // Constructors are tried in the order they were added and the first that fits wins, so add the
    // more specific of two overlapping ones first.
    for (const auto& [parameters, construct] : constructors_) {
        if (parameters.size() != arguments.size()) continue;
        bool fits = true;
        for (size_t i = 0; i < parameters.size() && fits; ++i)
            fits = IsAssignable(parameters[i], arguments[i]);
        if (!fits) continue;
        AndroidBridge::Instance().Record(
            JavaCall{JavaCallKind::Constructor, className_, "<init>", arguments});
        return construct(arguments);
    }
    // Built only to put the class name and arguments into the message; it is not journalled.
    JavaCall attempted{JavaCallKind::Constructor, className_, "<init>", arguments};
    throw AndroidJavaException("java.lang.NoSuchMethodError: no constructor for " + attempted.ToString());
}

}  // namespace Platform::Android
