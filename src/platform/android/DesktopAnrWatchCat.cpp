/*
 * Registers a class with static calls only, where initAnr and exit switch the flag that Running()
 * reads and the other two calls do nothing. The lambdas hold `this`, so the object must outlive
 * its registration.
 */
#include "platform/android/DesktopAnrWatchCat.h"

#include "platform/android/AndroidBridge.h"

namespace Platform::Android {

void DesktopAnrWatchCat::Register() {
    using T = JavaType;
    auto watchdog = std::make_shared<JavaClassStandIn>(ClassName);
    JavaInstance& s = watchdog->Statics();
    s.AddMethod("initAnr", {T::Int, T::Int, T::Int, T::Int, T::Int, T::Int, T::String, T::String},
                [this](const JavaArgs&) -> JavaValue {
                    // The arguments are ignored; a repeated start changes nothing, and one after
                    // exit sets the flag again.
                    running_ = true;
                    return JavaNull{};
                });
    s.AddMethod("enable", {T::Int}, [](const JavaArgs&) -> JavaValue { return JavaNull{}; });
    s.AddMethod("exit", {}, [this](const JavaArgs&) -> JavaValue {
        running_ = false;
        return JavaNull{};
    });
    s.AddMethod("createANR", {}, [](const JavaArgs&) -> JavaValue { return JavaNull{}; });
    AndroidBridge::Instance().RegisterClass(std::move(watchdog));
}

}  // namespace Platform::Android
