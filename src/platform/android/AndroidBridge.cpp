#include "platform/android/AndroidBridge.h"

#include "platform/android/AndroidJavaException.h"

namespace Platform::Android {

AndroidBridge& AndroidBridge::Instance() {
    static AndroidBridge bridge;
    return bridge;
}

void AndroidBridge::RegisterClass(std::shared_ptr<JavaClassStandIn> standIn) {
    std::lock_guard lock(mutex_);
    // The name is taken first because the next line moves standIn away.
    std::string name = standIn->ClassName();
    classes_[std::move(name)] = std::move(standIn);
}

std::shared_ptr<JavaClassStandIn> AndroidBridge::FindClass(std::string_view className) const {
    std::lock_guard lock(mutex_);
    auto it = classes_.find(std::string(className));
    if (it == classes_.end()) {
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(className));
    }
    return it->second;
}

bool AndroidBridge::HasClass(std::string_view className) const {
    std::lock_guard lock(mutex_);
    return classes_.contains(std::string(className));
}

void AndroidBridge::Reset() {
    std::lock_guard lock(mutex_);
    classes_.clear();
    journal_.clear();
    // The counter is not cleared with the rest, so a number noted before a Reset differs from the
    // one after it.
    ++generation_;
}

std::uint64_t AndroidBridge::Generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

void AndroidBridge::Record(JavaCall call) {
    std::lock_guard lock(mutex_);
    journal_.push_back(std::move(call));
}

std::vector<JavaCall> AndroidBridge::Calls() const {
    std::lock_guard lock(mutex_);
    return journal_;
}

std::vector<JavaCall> AndroidBridge::CallsTo(std::string_view className, std::string_view member) const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCall> matching;
    for (const auto& call : journal_) {
        if (call.ClassName == className && (member.empty() || call.Member == member))
            matching.push_back(call);
    }
    return matching;
}

void AndroidBridge::ClearJournal() {
    std::lock_guard lock(mutex_);
    journal_.clear();
}

}  // namespace Platform::Android
