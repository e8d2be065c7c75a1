#pragma once
// Base of every outside-SDK stand-in: records each call under the SDK's name and lets tests script
// failures and the timing of asynchronous answers per method.

#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/SdkCall.h"
#include "platform/sdk/SdkScript.h"

namespace Platform::Sdk {

// What a scripted failure throws, as the real SDK's own error would.
class SdkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdkStandIn {
public:
    explicit SdkStandIn(std::string sdkName);
    virtual ~SdkStandIn() = default;
    SdkStandIn(const SdkStandIn&) = delete;
    SdkStandIn& operator=(const SdkStandIn&) = delete;

    const std::string& SdkName() const { return sdkName_; }

    void Script(std::string_view method, SdkScript script);
    // Drops scripts and held answers: the stand-in answers normally again.
    void ResetScripts();

    // Posts the answers held back for the method (all methods when empty) to the continuation queue.
    int ReleaseHeld(std::string_view method = {});
    size_t HeldCount() const;

    // This stand-in's calls, oldest first, optionally of one method.
    std::vector<SdkCall> Calls(std::string_view method = {}) const;

protected:
    // Records the call, then throws SdkException when the method is scripted to throw.
    void RecordCall(std::string_view method, std::vector<SdkValue> arguments);
    // Hands an asynchronous answer over as scripted; `answer` receives whether the call succeeded.
    void Answer(std::string_view method, std::function<void(bool succeeded)> answer);

private:
    SdkScript ScriptFor(std::string_view method) const;

    std::string sdkName_;
    mutable std::mutex mutex_;
    std::map<std::string, SdkScript, std::less<>> scripts_;
    std::vector<std::pair<std::string, std::function<void()>>> held_;
};

}  // namespace Platform::Sdk
