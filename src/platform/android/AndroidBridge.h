#pragma once
// The registry behind the Android bridge: the desktop stand-in of every Java class the app calls, under
// its full Java name, and the journal of every call that crossed the bridge. Calls may come from the
// main thread and from the stand-ins' Java threads, so the registry and the journal are locked.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/android/JavaCall.h"
#include "platform/android/JavaClassStandIn.h"

namespace Platform::Android {

class AndroidBridge {
public:
    static AndroidBridge& Instance();

    // A class registered again replaces the earlier stand-in.
    void RegisterClass(std::shared_ptr<JavaClassStandIn> standIn);
    // Raises AndroidJavaException (java.lang.ClassNotFoundException) for an unregistered name.
    std::shared_ptr<JavaClassStandIn> FindClass(std::string_view className) const;
    bool HasClass(std::string_view className) const;
    // Drops every stand-in and the journal, and starts a new generation: handles kept from the last one
    // point at stand-ins that are gone.
    void Reset();
    std::uint64_t Generation() const;

    void Record(JavaCall call);
    std::vector<JavaCall> Calls() const;
    // The journalled calls of one member ("" for every member of the class).
    std::vector<JavaCall> CallsTo(std::string_view className, std::string_view member = {}) const;
    void ClearJournal();

private:
    AndroidBridge() = default;

    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<JavaClassStandIn>> classes_;
    std::vector<JavaCall> journal_;
    std::uint64_t generation_ = 0;
};

}  // namespace Platform::Android
