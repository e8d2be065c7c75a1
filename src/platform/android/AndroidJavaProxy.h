#pragma once
// A C++ object implementing a Java interface. Java calls its methods by name, on a Java thread, through
// CallFromJava; a subclass answers in Invoke. An unknown method is a bridge error.

#include <string>
#include <string_view>

#include "platform/android/JavaValue.h"

namespace Platform::Android {

class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }

    // Journals the call, then Invoke.
    JavaValue CallFromJava(std::string_view method, const JavaArgs& arguments);

protected:
    virtual JavaValue Invoke(std::string_view method, const JavaArgs& arguments);

private:
    std::string interfaceName_;
};

}  // namespace Platform::Android
