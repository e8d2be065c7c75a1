#pragma once
// A handle on a Java class by its full name, for static calls and static field reads. Taking the handle
// of an unregistered class is a bridge error.

#include <memory>
#include <string>
#include <string_view>

#include "platform/android/AndroidJavaObject.h"

namespace Platform::Android {

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string_view className)
        : standIn_(AndroidBridge::Instance().FindClass(className)) {}

    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... arguments) const {
        JavaArgs args{Platform::Android::ToJava(std::forward<Args>(arguments))...};
        return AndroidJavaObject::Convert<R>(Checked().Statics().Invoke(method, args), method);
    }

    template <class R>
    R GetStatic(std::string_view field) const {
        JavaType type = JavaType::Null;
        return AndroidJavaObject::Convert<R>(Checked().ReadStaticField(field, type), field);
    }

    std::string ClassName() const { return standIn_ ? standIn_->ClassName() : "disposed"; }
    bool IsDisposed() const { return !standIn_; }
    void Dispose() { standIn_.reset(); }

private:
    JavaClassStandIn& Checked() const;

    std::shared_ptr<JavaClassStandIn> standIn_;
};

}  // namespace Platform::Android
