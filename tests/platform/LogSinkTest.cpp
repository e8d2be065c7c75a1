/*
 * Exercises the process-wide log sink through its capture: what is kept while it is enabled, and
 * whether a subscriber may log from its own callback. Capture is stopped at the end because later
 * tests share the sink.
 */
#include "platform/LogSink.h"

#include <gtest/gtest.h>

using Platform::LogLevel;
using Platform::LogSink;

TEST(LogSinkTest, CapturesOnlyWhileEnabled) {
    auto& sink = LogSink::Instance();
    sink.SetEcho(false);
    sink.StartCapture();
    sink.Warning("first");
    sink.SetEnabled(false);
    sink.Error("dropped");
    // Enabled again before the test ends, or the lines of later tests would be dropped too.
    sink.SetEnabled(true);
    sink.Write(LogLevel::Exception, "third", "Ctx");
    auto lines = sink.TakeCaptured();
    sink.StopCapture();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Level, LogLevel::Warning);
    EXPECT_EQ(lines[0].Message, "first");
    EXPECT_EQ(lines[1].Level, LogLevel::Exception);
    EXPECT_EQ(lines[1].Context, "Ctx");
}

TEST(LogSinkTest, SubscriberMayLogAgainWithoutDeadlock) {
    auto& sink = LogSink::Instance();
    sink.SetEcho(false);
    sink.StartCapture();
    int token = sink.Subscribe([&](const Platform::LogEntry& e) {
        // Answering only "outer" keeps the callback from logging again for its own line.
        if (e.Message == "outer") sink.Info("inner");
    });
    sink.Info("outer");
    sink.Unsubscribe(token);
    auto lines = sink.TakeCaptured();
    sink.StopCapture();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].Message, "inner");
}
