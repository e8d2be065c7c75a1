#include "SdkStandIn.h"

#include "platform/MainThreadQueue.h"
#include "platform/sdk/SdkRecorder.h"

namespace Platform::Sdk {

SdkStandIn::SdkStandIn(std::string sdkName) : sdkName_(std::move(sdkName)) {}

void SdkStandIn::Script(std::string_view method, SdkScript script) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier script for the method and applies to each later call until replaced or
    // reset.
    scripts_.insert_or_assign(std::string(method), std::move(script));
}

void SdkStandIn::ResetScripts() {
    std::lock_guard lock(mutex_);
    scripts_.clear();
    held_.clear();
}

SdkScript SdkStandIn::ScriptFor(std::string_view method) const {
    std::lock_guard lock(mutex_);
    auto it = scripts_.find(method);
    return it == scripts_.end() ? SdkScript{} : it->second;
}

void SdkStandIn::RecordCall(std::string_view method, std::vector<SdkValue> arguments) {
    // Recorded before the throw, so a call scripted to fail still shows in the journal.
    SdkRecorder::Instance().Record(sdkName_, method, std::move(arguments));
    SdkScript script = ScriptFor(method);
    if (script.Throw) throw SdkException(script.FailureMessage);
}

void SdkStandIn::Answer(std::string_view method, std::function<void(bool succeeded)> answer) {
    SdkScript script = ScriptFor(method);
    // Success is fixed here: scripting the method anew does not change an answer already held.
    std::function<void()> delivery = [answer = std::move(answer), ok = !script.FailAnswer] { answer(ok); };
    switch (script.Delivery) {
        case SdkDelivery::Now:
            MainThreadQueue::Instance().Post(std::move(delivery));
            break;
        case SdkDelivery::Held: {
            std::lock_guard lock(mutex_);
            held_.emplace_back(std::string(method), std::move(delivery));
            break;
        }
        case SdkDelivery::Never:
            break;
    }
}

// Takes the matching answers out under the lock, posts them after releasing it, and returns how
// many there were.
int SdkStandIn::ReleaseHeld(std::string_view method) {
    std::vector<std::function<void()>> released;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(held_, [&](auto& entry) {
            if (!method.empty() && entry.first != method) return false;
            released.push_back(std::move(entry.second));
            return true;
        });
    }
    for (auto& delivery : released) MainThreadQueue::Instance().Post(std::move(delivery));
    return static_cast<int>(released.size());
}

size_t SdkStandIn::HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

std::vector<SdkCall> SdkStandIn::Calls(std::string_view method) const {
    return SdkRecorder::Instance().Calls(sdkName_, method);
}

}  // namespace Platform::Sdk
