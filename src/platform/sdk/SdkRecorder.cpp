/*
 * Each recorded call gets a sequence number and the current time, goes to its SDK's journal file
 * when a data folder is set, and then joins a bounded deque that the query methods copy from. One
 * mutex guards all of this state. AppendToJournal and RotateIfFull take no lock themselves and
 * rely on Record holding it. File sizes are remembered per SDK, so the disk is asked only at the
 * first write after the folder is set.
 */
#include "SdkRecorder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/LogSink.h"

namespace Platform::Sdk {

namespace {

// Wraps the value in a one-key object naming its kind, so the integer 5 becomes {"long":5} and
// stays distinct from the double 5.0.
nlohmann::json ToJson(const SdkValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int64_t>) return {{"long", v}};
            if constexpr (std::is_same_v<V, double>) return {{"double", v}};
            if constexpr (std::is_same_v<V, std::string>) return {{"string", v}};
        },
        value);
}

}  // namespace

SdkRecorder& SdkRecorder::Instance() {
    static SdkRecorder recorder;
    return recorder;
}

void SdkRecorder::SetLimits(Limits limits) {
    std::lock_guard lock(mutex_);
    // A smaller memory limit drops the oldest calls at once, while the file limit takes effect at
    // the next write.
    limits_ = limits;
    while (calls_.size() > limits_.MemoryCalls) calls_.pop_front();
}

void SdkRecorder::SetDataFolder(std::filesystem::path dataFolder) {
    std::lock_guard lock(mutex_);
    dataFolder_ = std::move(dataFolder);
    // The remembered sizes belong to the old folder, and the new one may report its own first
    // write failure.
    journalBytes_.clear();
    journalFailureReported_ = false;
}

void SdkRecorder::SetTimeSource(std::function<SdkTime()> source) {
    std::lock_guard lock(mutex_);
    timeSource_ = std::move(source);
}

void SdkRecorder::Record(std::string_view sdk, std::string_view method, std::vector<SdkValue> arguments) {
    std::lock_guard lock(mutex_);
    // The source runs with the mutex held, so it must not call back into the recorder: the mutex
    // is not recursive.
    SdkTime now = timeSource_ ? timeSource_() : SdkTime{};
    SdkCall call{nextSequence_++,  now.Frame,           now.Seconds,
                 std::string(sdk), std::string(method), std::move(arguments)};
    // Has to come before the move below, which empties the call.
    AppendToJournal(call);
    calls_.push_back(std::move(call));
    while (calls_.size() > limits_.MemoryCalls) calls_.pop_front();
}

void SdkRecorder::AppendToJournal(const SdkCall& call) {
    if (dataFolder_.empty()) return;
    std::error_code error;
    auto folder = dataFolder_ / "sdk";
    // An error here is not checked, as the stream below then fails to open and reports it.
    std::filesystem::create_directories(folder, error);
    nlohmann::json line = {{"seq", call.Sequence},  {"frame", call.Frame},
                           {"time", call.Time},     {"sdk", call.Sdk},
                           {"method", call.Method}, {"args", nlohmann::json::array()}};
    for (const auto& argument : call.Arguments) line["args"].push_back(ToJson(argument));
    // Replace invalid UTF-8 rather than throw: the texts come from anywhere.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const auto file = folder / (call.Sdk + ".jsonl");
    RotateIfFull(file, call.Sdk, text.size());
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out && out.write(text.data(), static_cast<std::streamsize>(text.size())))
        journalBytes_[call.Sdk] += text.size();
    if (!out && !journalFailureReported_) {
        // The in-memory journal stays complete; only the file copy is lost.
        journalFailureReported_ = true;
        LogSink::Instance().Error("SDK journal: cannot write " + (folder / (call.Sdk + ".jsonl")).string());
    }
}

void SdkRecorder::RotateIfFull(const std::filesystem::path& file, const std::string& sdk,
                               std::uintmax_t bytes) {
    std::error_code error;
    auto known = journalBytes_.find(sdk);
    if (known == journalBytes_.end()) {
        // The file an earlier start left counts too.
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        known = journalBytes_.emplace(sdk, error ? 0 : size).first;
    }
    // With a limit of 1000 and 900 bytes on file, a line of 100 still fits and one of 101 rotates.
    // An empty file takes a line of any length, since rotating it would gain nothing.
    if (known->second == 0 || known->second + bytes <= limits_.FileBytes) return;
    auto previous = file;
    previous.replace_extension(".1.jsonl");
    std::filesystem::rename(file, previous, error);
    // When the rename fails the old lines are given up, so that the file cannot keep growing.
    if (error) std::filesystem::remove(file, error);
    known->second = 0;
}

std::vector<SdkCall> SdkRecorder::Calls() const {
    std::lock_guard lock(mutex_);
    // A copy, so the caller can walk it while other threads go on recording.
    return {calls_.begin(), calls_.end()};
}

std::vector<SdkCall> SdkRecorder::Calls(std::string_view sdk, std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::vector<SdkCall> out;
    for (const auto& call : calls_)
        if (call.Sdk == sdk && (method.empty() || call.Method == method)) out.push_back(call);
    return out;
}

// One greedy pass: calls A, X, B satisfy {A, B} but not {B, A}. An empty expectation holds, and
// calls already dropped from memory cannot match.
bool SdkRecorder::ContainsInOrder(const std::vector<std::pair<std::string, std::string>>& expected) const {
    std::lock_guard lock(mutex_);
    size_t next = 0;
    for (const auto& call : calls_) {
        if (next == expected.size()) break;
        if (call.Sdk == expected[next].first && call.Method == expected[next].second) ++next;
    }
    return next == expected.size();
}

void SdkRecorder::Clear() {
    std::lock_guard lock(mutex_);
    // Only the memory is emptied; the files stay and the sequence numbers run on.
    calls_.clear();
}

}  // namespace Platform::Sdk
