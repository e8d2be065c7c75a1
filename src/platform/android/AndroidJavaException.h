#pragma once
// The bridge's error: a missing class or member, a wrong argument or result type, or an exception
// thrown on the Java side. It reaches the caller of the bridge call.

#include <stdexcept>

namespace Platform::Android {

class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform::Android
