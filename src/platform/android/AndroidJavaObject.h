#pragma once
// A handle on a Java object: made by a constructor of a registered class or returned by a call. An
// empty handle stands for Java's null; calling through it is a bridge error.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/android/AndroidBridge.h"
#include "platform/android/JavaConvert.h"
#include "platform/android/JavaInstance.h"

namespace Platform::Android {

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}

    // new className(arguments...)
    template <class... Args>
    static AndroidJavaObject Construct(std::string_view className, Args&&... arguments) {
        auto standIn = AndroidBridge::Instance().FindClass(className);
        return AndroidJavaObject(
            standIn->Construct(JavaArgs{Platform::Android::ToJava(std::forward<Args>(arguments))...}));
    }

    template <class R = void, class... Args>
    R Call(std::string_view method, Args&&... arguments) const {
        JavaArgs args{Platform::Android::ToJava(std::forward<Args>(arguments))...};
        return Convert<R>(Checked(method).Invoke(method, args), method);
    }

    // A static method of the object's class, called through the object as the plug-ins' objects are.
    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... arguments) const {
        JavaArgs args{Platform::Android::ToJava(std::forward<Args>(arguments))...};
        auto standIn = AndroidBridge::Instance().FindClass(Checked(method).ClassName());
        return Convert<R>(standIn->Statics().Invoke(method, args), method);
    }

    // A field of the object; the value must be of type R.
    template <class R>
    R Get(std::string_view field) const {
        return Convert<R>(Checked(field).ReadField(field), field);
    }

    bool IsNull() const { return !instance_; }
    explicit operator bool() const { return !IsNull(); }
    std::string ClassName() const { return instance_ ? instance_->ClassName() : "null"; }
    const std::shared_ptr<JavaInstance>& Instance() const { return instance_; }
    JavaValue ToJava() const { return instance_ ? JavaValue(instance_) : JavaValue(JavaNull{}); }
    // Lets go of the handle, as the Java side's local reference is deleted.
    void Dispose() { instance_.reset(); }

    // Object results come back as handles; everything else through FromJava.
    template <class R>
    static R Convert(const JavaValue& value, std::string_view what) {
        if constexpr (std::is_same_v<R, AndroidJavaObject>) {
            if (std::holds_alternative<JavaNull>(value)) return AndroidJavaObject();
            if (auto p = std::get_if<std::shared_ptr<JavaInstance>>(&value)) return AndroidJavaObject(*p);
            Detail::WrongType(what, "Object", value);
        } else if constexpr (std::is_same_v<R, std::vector<AndroidJavaObject>>) {
            // A null array reads as an empty one.
            std::vector<AndroidJavaObject> objects;
            if (std::holds_alternative<JavaNull>(value)) return objects;
            auto p = std::get_if<std::vector<std::shared_ptr<JavaInstance>>>(&value);
            if (!p) Detail::WrongType(what, "Object[]", value);
            for (const auto& instance : *p) objects.emplace_back(instance);
            return objects;
        } else {
            return FromJava<R>(value, what);
        }
    }

private:
    JavaInstance& Checked(std::string_view method) const;

    std::shared_ptr<JavaInstance> instance_;
};

}  // namespace Platform::Android
