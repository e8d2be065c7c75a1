#pragma once
// The journal every SDK stand-in writes to: in memory for tests, and as one JSON line per call in
// <data folder>/sdk/<sdk>.jsonl for a person to read. Thread-safe: SDK callbacks record from any thread.

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/SdkCall.h"

namespace Platform::Sdk {

struct SdkTime {
    std::int64_t Frame = 0;
    double Seconds = 0;
};

class SdkRecorder {
public:
    static SdkRecorder& Instance();

    // Where the journal files go; empty keeps the journal in memory only.
    void SetDataFolder(std::filesystem::path dataFolder);
    // The frame loop supplies frame number and virtual time; without it both read 0.
    void SetTimeSource(std::function<SdkTime()> source);

    void Record(std::string_view sdk, std::string_view method, std::vector<SdkValue> arguments);

    std::vector<SdkCall> Calls() const;
    std::vector<SdkCall> Calls(std::string_view sdk, std::string_view method = {}) const;
    // True when the (sdk, method) pairs appear in this order, other calls allowed in between.
    bool ContainsInOrder(const std::vector<std::pair<std::string, std::string>>& expected) const;
    void Clear();

private:
    SdkRecorder() = default;
    void AppendToJournal(const SdkCall& call);

    mutable std::mutex mutex_;
    std::vector<SdkCall> calls_;
    std::int64_t nextSequence_ = 0;
    std::filesystem::path dataFolder_;
    std::function<SdkTime()> timeSource_;
    bool journalFailureReported_ = false;
};

}  // namespace Platform::Sdk
