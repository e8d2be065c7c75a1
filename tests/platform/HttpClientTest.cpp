/*
 * Runs the curl-backed client against a loopback server, and the scripted fake without any
 * network, and checks what reaches the caller. Both deliver completions through the main-thread
 * queue, so a test binds its own thread as the main one, starts requests, drains the queue and
 * only then reads the recorded outcomes. Waits on real requests are bounded by a deadline, while
 * the fake needs just plain drains.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "LoopbackHttpServer.h"
#include "platform/CurlHttpClient.h"
#include "FakeHttpClient.h"
#include "platform/HttpStatus.h"
#include "platform/MainThreadQueue.h"

using Platform::CurlHttpClient;
using Platform::FakeHttpClient;
using Platform::HttpResult;
using Platform::MainThreadQueue;

namespace {

using namespace std::chrono_literals;

// Drains the main-thread queue until `done` holds or the deadline passes.
bool DrainUntil(const std::function<bool()>& done, std::chrono::seconds deadline = 10s) {
    auto& queue = MainThreadQueue::Instance();
    auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // The queue is drained and the condition tested before the clock is read, so a result that
        // arrives in the last pass still counts.
        queue.Drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// One request's outcome as the main thread saw it.
struct Outcome {
    // Stays empty until the completion runs. A failure fills it too, so a value here means
    // answered, not successful.
    std::optional<HttpResult> Result;
    bool OnMainThread = false;

    // The callback holds a bare pointer to this object, so an Outcome must stay in place and
    // outlive any completion that can still arrive.
    Platform::IHttpClient::Completion Receiver() {
        return [this](const HttpResult& result) {
            Result = result;
            OnMainThread = MainThreadQueue::Instance().IsMainThread();
        };
    }
};

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::Instance().BindMainThread(); }

    // As a fixture member it outlives the clients local to a test body, so the server is still up
    // while they shut down.
    LoopbackHttpServer server_;
};

TEST_F(CurlHttpClientTest, AnswersAndServerErrorsReachTheMainThread) {
    CurlHttpClient client;
    Outcome ok, error, missing;
    client.Get(server_.Url("/ok"), ok.Receiver());
    client.Get(server_.Url("/error"), error.Receiver());
    client.Get(server_.Url("/missing"), missing.Receiver());
    ASSERT_TRUE(DrainUntil([&] { return ok.Result && error.Result && missing.Result; }));

    EXPECT_TRUE(ok.OnMainThread && error.OnMainThread && missing.OnMainThread);
    EXPECT_TRUE(ok.Result->IsSuccess());
    EXPECT_EQ(ok.Result->Status, 200);
    EXPECT_EQ(ok.Result->Body, "hello");

    EXPECT_FALSE(error.Result->IsSuccess());
    // A 500 is a completed exchange: the body is kept and Error stays empty, although IsSuccess is
    // false.
    EXPECT_EQ(error.Result->Error, "");
    EXPECT_EQ(error.Result->Body, "boom");
    EXPECT_EQ(Platform::HttpStatus::Name(error.Result->Status), "InternalServerError");
    EXPECT_EQ(Platform::HttpStatus::Name(missing.Result->Status), "NotFound");
}

TEST_F(CurlHttpClientTest, AHungServerTimesOutWithoutHoldingUpOtherRequests) {
    CurlHttpClient::Limits limits;
    // Far below the ten-second drain deadline, so the request ends by its own timeout before the
    // wait gives up.
    limits.Timeout = 300ms;
    CurlHttpClient client(limits);
    Outcome hung, ok;
    // The server parks this connection and goes back to accepting, so the /ok request can be
    // answered while this one is still open.
    client.Get(server_.Url("/hang"), hung.Receiver());
    client.Get(server_.Url("/ok"), ok.Receiver());
    ASSERT_TRUE(DrainUntil([&] { return hung.Result && ok.Result; }));

    EXPECT_TRUE(hung.OnMainThread);
    EXPECT_FALSE(hung.Result->IsSuccess());
    EXPECT_EQ(hung.Result->Status, 0);
    EXPECT_NE(hung.Result->Error.find("timed out"), std::string::npos) << hung.Result->Error;
    EXPECT_TRUE(ok.Result->IsSuccess());
}

TEST_F(CurlHttpClientTest, BodiesOverTheCapAndOtherSchemesFailAsResults) {
    CurlHttpClient::Limits limits;
    // Both bodies are 64 * 1024 = 65536 bytes, 64 times this cap. The first announces its length;
    // the second can be found too long only by counting what arrives.
    limits.MaxBodyBytes = 1024;
    CurlHttpClient client(limits);
    Outcome big, unsized, file;
    client.Get(server_.Url("/big"), big.Receiver());
    client.Get(server_.Url("/big-unsized"), unsized.Receiver());
    // Must come back as a failed result through the same completion, not as the content of a local
    // file.
    client.Get("file:///etc/hostname", file.Receiver());
    ASSERT_TRUE(DrainUntil([&] { return big.Result && unsized.Result && file.Result; }));

    for (const Outcome* capped : {&big, &unsized}) {
        EXPECT_FALSE(capped->Result->IsSuccess());
        EXPECT_EQ(capped->Result->Body, "");
        EXPECT_NE(capped->Result->Error.find("larger than 1024 bytes"), std::string::npos)
            << capped->Result->Error;
    }
    EXPECT_FALSE(file.Result->IsSuccess());
    EXPECT_NE(file.Result->Error, "");
}

TEST_F(CurlHttpClientTest, NoServerIsATransportError) {
    std::string url;
    {
        // Starting and stopping a server yields a port that nobody listens on any more.
        LoopbackHttpServer gone;
        url = gone.Url("/ok");
    }
    CurlHttpClient client;
    Outcome refused;
    client.Get(url, refused.Receiver());
    ASSERT_TRUE(DrainUntil([&] { return refused.Result.has_value(); }));
    EXPECT_EQ(refused.Result->Status, 0);
    EXPECT_NE(refused.Result->Error, "");
}

TEST_F(CurlHttpClientTest, DestroyingTheClientStopsAHungRequestWithoutACall) {
    Outcome hung;
    {
        CurlHttpClient client;  // the default timeout is far beyond this test
        client.Get(server_.Url("/hang"), hung.Receiver());
        // Waiting for this answer shows that the client is at work while the hung request is still
        // open at the end of the scope.
        Outcome ok;
        client.Get(server_.Url("/ok"), ok.Receiver());
        ASSERT_TRUE(DrainUntil([&] { return ok.Result.has_value(); }));
    }
    // The hung outcome outlives the client, so a completion queued during the shutdown would run
    // in this drain and show up below.
    MainThreadQueue::Instance().Drain();
    EXPECT_FALSE(hung.Result.has_value());
}

TEST(FakeHttpClientTest, ScriptedRepliesArriveThroughTheQueueInTheirOwnWays) {
    auto& queue = MainThreadQueue::Instance();
    queue.BindMainThread();
    FakeHttpClient client;
    // Replies are used up in the order of the requests: four are scripted, so the fifth Get finds
    // none left and fails with its own URL in the error.
    client.Answer(200, "{\"datetime\":\"2024-01-01T00:00:00+00:00\"}");
    client.Fail("Cannot resolve destination host");
    client.AnswerLate(500, "");
    client.NeverAnswer();
    Outcome answered, failed, late, never, unscripted;
    client.Get("https://time.example/api/timezone/Etc/UTC", answered.Receiver());
    client.Get("https://b", failed.Receiver());
    client.Get("https://c", late.Receiver());
    client.Get("https://d", never.Receiver());
    client.Get("https://e", unscripted.Receiver());
    EXPECT_FALSE(answered.Result) << "nothing is delivered outside a drain";

    queue.Drain();
    ASSERT_TRUE(answered.Result && failed.Result && unscripted.Result);
    EXPECT_TRUE(answered.OnMainThread);
    EXPECT_TRUE(answered.Result->IsSuccess());
    EXPECT_EQ(failed.Result->Error, "Cannot resolve destination host");
    EXPECT_FALSE(unscripted.Result->IsSuccess());
    EXPECT_NE(unscripted.Result->Error.find("https://e"), std::string::npos);
    EXPECT_FALSE(late.Result);

    // One reply was held back, hence 1. It takes a further drain to reach its receiver.
    EXPECT_EQ(client.ReleaseLate(), 1);
    queue.Drain();
    ASSERT_TRUE(late.Result);
    EXPECT_EQ(late.Result->Status, 500);
    EXPECT_FALSE(never.Result);
    EXPECT_EQ(client.Requests().size(), 5u);
    EXPECT_EQ(client.Requests()[0], "https://time.example/api/timezone/Etc/UTC");
}

}  // namespace
