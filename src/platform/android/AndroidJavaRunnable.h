/*
 * Wraps a std::function so that a Java call of run without arguments executes it and gets null
 * back. Any other name, or run with arguments, goes to the base Invoke, which throws.
 */
#pragma once
// java.lang.Runnable over a C++ action, as runOnUiThread takes it.

#include <functional>

#include "platform/android/AndroidJavaProxy.h"

namespace Platform::Android {

class AndroidJavaRunnable : public AndroidJavaProxy {
public:
    static constexpr const char* kInterfaceName = "java.lang.Runnable";

    explicit AndroidJavaRunnable(std::function<void()> action)
        : AndroidJavaProxy(kInterfaceName), action_(std::move(action)) {}

protected:
    JavaValue Invoke(std::string_view method, const JavaArgs& arguments) override {
        if (method != "run" || !arguments.empty()) return AndroidJavaProxy::Invoke(method, arguments);
        // Calling an empty std::function would throw bad_function_call, so run does nothing then.
        if (action_) action_();
        return JavaNull{};
    }

private:
    std::function<void()> action_;
};

}  // namespace Platform::Android
