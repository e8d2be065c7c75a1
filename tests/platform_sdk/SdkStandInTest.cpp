#include "platform/sdk/SdkStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/sdk/SdkRecorder.h"

using namespace Platform::Sdk;

namespace {

// A minimal SDK with one synchronous and one asynchronous call, as later stand-ins will have.
class FakeSdk : public SdkStandIn {
public:
    // The name passed here identifies the SDK in ordered lookups and also names its journal,
    // fake.jsonl.
    FakeSdk() : SdkStandIn("fake") {}
    void Send(std::string_view name, std::int64_t count, double value) {
        // The arguments keep their types as string, 64-bit integer and double, and both the
        // in-memory record and the journal rely on that.
        RecordCall("Send", {std::string(name), count, value});
    }
    void Fetch(std::function<void(bool)> done) {
        // The call is recorded before its answer is arranged, so it shows up in the log even when
        // the answer is held or never comes.
        RecordCall("Fetch", {});
        Answer("Fetch", std::move(done));
    }
};

class SdkStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without shuffling, the seed is the same in every run, so the folder name repeats.
        // Leftovers of an aborted run are therefore deleted before use.
        folder_ = std::filesystem::temp_directory_path() /
                  ("sdk-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        SdkRecorder::Instance().Clear();
        SdkRecorder::Instance().SetDataFolder(folder_);
        Platform::MainThreadQueue::Instance().BindMainThread();
        // Answers still queued by an earlier test are run now, so they cannot arrive in the middle
        // of this one.
        Platform::MainThreadQueue::Instance().Drain();
    }
    void TearDown() override {
        // The recorder lets go of the folder before it is deleted. The time source and limits must
        // also go back to their defaults, or later tests would inherit them.
        SdkRecorder::Instance().SetDataFolder({});
        SdkRecorder::Instance().SetTimeSource(nullptr);
        SdkRecorder::Instance().SetLimits({});
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(SdkStandInTest, CallsAreRecordedInMemoryAndAsTypedJsonLines) {
    FakeSdk sdk;
    SdkRecorder::Instance().SetTimeSource([] { return SdkTime{7, 1.5}; });
    sdk.Send("first", 3, 2.0);
    // The literal is split because a hex escape takes in all hex digits that follow: the c of
    // "cond" would otherwise become part of \xA9. The two bytes are one UTF-8 character, which
    // must survive the journal.
    sdk.Send(
        "s\xC3\xA9"
        "cond",
        4, 0.25);

    auto calls = sdk.Calls("Send");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(std::get<std::string>(calls[0].Arguments[0]), "first");
    EXPECT_EQ(std::get<std::int64_t>(calls[0].Arguments[1]), 3);
    EXPECT_EQ(std::get<double>(calls[0].Arguments[2]), 2.0);
    EXPECT_LT(calls[0].Sequence, calls[1].Sequence);
    EXPECT_EQ(calls[1].Frame, 7);

    // The journal is read while the recorder is still in use, so a line has to be on disk by the
    // time Send returns.
    std::ifstream in(folder_ / "sdk" / "fake.jsonl");
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["method"], "Send");
    EXPECT_EQ(lines[1]["frame"], 7);
    EXPECT_EQ(lines[1]["time"], 1.5);
    EXPECT_EQ(lines[1]["args"][0]["string"],
              "s\xC3\xA9"
              "cond");
    // A whole-numbered double stays a double, not a long.
    EXPECT_TRUE(lines[0]["args"][2].contains("double"));
    EXPECT_EQ(lines[0]["args"][1]["long"], 3);
}

TEST_F(SdkStandInTest, OrderedSubsequenceAllowsCallsInBetweenButNotAnotherOrder) {
    FakeSdk sdk;
    sdk.Send("a", 1, 0);
    sdk.Fetch([](bool) {});
    sdk.Send("b", 2, 0);
    auto& recorder = SdkRecorder::Instance();
    // The recorded order is Send, Fetch, Send. The two Sends match across the Fetch, but the
    // single Fetch cannot satisfy two entries of the pattern.
    EXPECT_TRUE(recorder.ContainsInOrder({{"fake", "Send"}, {"fake", "Send"}}));
    EXPECT_TRUE(recorder.ContainsInOrder({{"fake", "Fetch"}, {"fake", "Send"}}));
    EXPECT_FALSE(recorder.ContainsInOrder({{"fake", "Fetch"}, {"fake", "Fetch"}}));
    EXPECT_FALSE(recorder.ContainsInOrder({{"other", "Send"}}));
}

TEST_F(SdkStandInTest, ScriptedFailureThrowsAfterTheCallIsRecorded) {
    FakeSdk sdk;
    sdk.Script("Send", {.Throw = true, .FailureMessage = "quota"});
    // EXPECT_THROW checks only the type, so the inner block compares the message and throws the
    // exception on.
    EXPECT_THROW(
        try { sdk.Send("x", 1, 1); } catch (const SdkException& e) {
            EXPECT_STREQ(e.what(), "quota");
            throw;
        },
        SdkException);
    EXPECT_EQ(sdk.Calls("Send").size(), 1u);
    sdk.ResetScripts();
    EXPECT_NO_THROW(sdk.Send("x", 1, 1));
}

TEST_F(SdkStandInTest, AnswersComeThroughTheContinuationQueueNowLateOrNever) {
    auto& queue = Platform::MainThreadQueue::Instance();
    FakeSdk sdk;
    std::vector<bool> answers;
    auto collect = [&](bool ok) { answers.push_back(ok); };

    sdk.Fetch(collect);
    EXPECT_TRUE(answers.empty()) << "an answer never arrives inside the call";
    queue.Drain();
    EXPECT_EQ(answers, std::vector<bool>{true});

    // A held answer stays out of the queue until ReleaseHeld, which returns how many it let go.
    // Even then it needs another drain, and the scripted failure reaches the callback as false.
    sdk.Script("Fetch", {.FailAnswer = true, .Delivery = SdkDelivery::Held});
    sdk.Fetch(collect);
    queue.Drain();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(sdk.HeldCount(), 1u);
    EXPECT_EQ(sdk.ReleaseHeld("Fetch"), 1);
    queue.Drain();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    sdk.Script("Fetch", {.Delivery = SdkDelivery::Never});
    sdk.Fetch(collect);
    queue.Drain();
    // An answer that never comes is not held either, so there is nothing to release later.
    EXPECT_EQ(sdk.HeldCount(), 0u);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(SdkStandInTest, UnwritableJournalKeepsTheMemoryRecord) {
    std::filesystem::create_directories(folder_);
    // A plain file takes the name the journal folder needs, so the folder cannot be created. The
    // temporary stream closes at the end of the statement, which puts the file in place before the
    // first call.
    std::ofstream(folder_ / "sdk") << "a file where the folder should be";
    auto& log = Platform::LogSink::Instance();
    log.SetEcho(false);
    log.StartCapture();
    FakeSdk sdk;
    sdk.Send("kept", 1, 0);
    sdk.Send("kept", 2, 0);
    EXPECT_EQ(sdk.Calls().size(), 2u);
    auto lines = log.TakeCaptured();
    log.StopCapture();
    ASSERT_EQ(lines.size(), 1u) << "reported once, not per call";
    EXPECT_EQ(lines[0].Level, Platform::LogLevel::Error);
    EXPECT_NE(lines[0].Message.find("fake.jsonl"), std::string::npos);
}

TEST_F(SdkStandInTest, JournalFilesRotateAtTheirLimitAndMemoryKeepsTheLatestCalls) {
    // An earlier start left a file already past the limit.
    std::filesystem::create_directories(folder_ / "sdk");
    std::ofstream(folder_ / "sdk" / "fake.jsonl") << std::string(5000, 'x') << '\n';
    // The folder is set again so that the recorder starts with the oversized file already there.
    SdkRecorder::Instance().SetDataFolder(folder_);
    SdkRecorder::Instance().SetLimits({.FileBytes = 2000, .MemoryCalls = 5});
    FakeSdk sdk;
    for (int i = 0; i < 100; ++i) sdk.Send("call", i, 0);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "sdk")) {
        names.push_back(entry.path().filename().string());
        EXPECT_LE(entry.file_size(), 2000u) << names.back();
    }
    std::sort(names.begin(), names.end());
    // One previous file is kept beside the current one. A hundred lines need more than two files
    // of 2000 bytes, so older ones, the oversized file included, have been pushed out.
    EXPECT_EQ(names, (std::vector<std::string>{"fake.1.jsonl", "fake.jsonl"}));

    std::ifstream current(folder_ / "sdk" / "fake.jsonl");
    std::string line, last;
    while (std::getline(current, line)) last = line;
    EXPECT_EQ(nlohmann::json::parse(last)["args"][1]["long"], 99);
    std::ifstream previous(folder_ / "sdk" / "fake.1.jsonl");
    ASSERT_TRUE(std::getline(previous, line));
    EXPECT_EQ(line.find("xxx"), std::string::npos) << "the old oversized file is gone";

    const auto calls = sdk.Calls("Send");
    ASSERT_EQ(calls.size(), 5u);
    // With room for five of the hundred calls, memory holds those numbered 95 to 99, oldest first.
    EXPECT_EQ(std::get<std::int64_t>(calls.front().Arguments[1]), 95);
    EXPECT_EQ(std::get<std::int64_t>(calls.back().Arguments[1]), 99);
}

}  // namespace
