#pragma once
// The class handle a sharing bridge keeps: taken on its first call, every call static with the
// activity first.

#include "Tarrow/Modules/NativeSharing/Android/Utils.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/KeptJavaHandle.h"

namespace Tarrow::Modules::NativeSharing::Android {

class SharingJavaClass {
public:
    explicit SharingJavaClass(const char* className) : className_(className) {}

    template <class... Args>
    void Call(const char* method, Args&&... arguments) {
        _nativeJavaObject.Get([this] { return Platform::Android::AndroidJavaClass(className_); })
            .CallStatic(method, Utils::CurrentActivity(), std::forward<Args>(arguments)...);
    }

private:
    const char* className_;
    Platform::Android::KeptJavaHandle<Platform::Android::AndroidJavaClass> _nativeJavaObject;
};

}  // namespace Tarrow::Modules::NativeSharing::Android
