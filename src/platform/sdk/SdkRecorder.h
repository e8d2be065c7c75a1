#pragma once
// The journal every SDK stand-in writes to: in memory for tests, and as one JSON line per call in
// <data folder>/sdk/<sdk>.jsonl for a person to read. Thread-safe: SDK callbacks record from any thread.
// Both are bounded, since every start adds to them: the memory keeps the latest calls, and a file that
// would pass its limit is renamed to <sdk>.1.jsonl (replacing the older one) and started anew.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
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
    struct Limits {
        std::uintmax_t FileBytes = 1024 * 1024;  // per journal file; two files per SDK are kept
        std::size_t MemoryCalls = 10000;         // latest calls kept for Calls()
    };

    static SdkRecorder& Instance();

    void SetLimits(Limits limits);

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
    // Makes room for `bytes` more in the journal file, rotating it when it would pass the limit.
    void RotateIfFull(const std::filesystem::path& file, const std::string& sdk, std::uintmax_t bytes);

    mutable std::mutex mutex_;
    Limits limits_;
    std::deque<SdkCall> calls_;
    std::map<std::string, std::uintmax_t, std::less<>> journalBytes_;  // per SDK, once looked up
    std::int64_t nextSequence_ = 0;
    std::filesystem::path dataFolder_;
    std::function<SdkTime()> timeSource_;
    bool journalFailureReported_ = false;
};

}  // namespace Platform::Sdk
