#include "Tarrow/Logging/ConsoleMarkup.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "LogCapture.h"
#include "Tarrow/Logging/Debug.h"

using Tarrow::ConsoleMarkup;

namespace {

TEST(ConsoleMarkupTest, TagsBecomeTerminalStylesOrAreDropped) {
    struct Case {
        std::string rich, ansi, plain;
    };
    const Case cases[] = {
        {"[<b>Ads</b>]: <color=#FF0000FF>msg</color>", "[\x1b[1mAds\x1b[0m]: \x1b[38;2;255;0;0mmsg\x1b[0m",
         "[Ads]: msg"},
        // An empty context leaves no empty style behind.
        {"[<b></b>]: <color=#00FFFFFF>up</color>", "[]: \x1b[38;2;0;255;255mup\x1b[0m", "[]: up"},
        // Nested styles add up; leaving the inner one goes back to the outer one.
        {"<b>a<i>b</i>c</b>", "\x1b[1ma\x1b[0m\x1b[1;3mb\x1b[0m\x1b[1mc\x1b[0m", "abc"},
        // An unclosed tag runs to the end, and the line still ends plain.
        {"<u>open", "\x1b[4mopen\x1b[0m", "open"},
        // What is not one of the tags stays text; a line without tags is untouched.
        {"a < b and <nope> or <color=red>x", "a < b and <nope> or <color=red>x",
         "a < b and <nope> or <color=red>x"},
        {"plain line", "plain line", "plain line"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConsoleMarkup::ToAnsi(c.rich), c.ansi) << c.rich;
        EXPECT_EQ(ConsoleMarkup::ForConsole(c.rich, true), c.ansi) << c.rich;
        EXPECT_EQ(ConsoleMarkup::ForConsole(c.rich, false), c.plain) << c.rich;
    }
}

// The library's logging points the sink's echo at the console form; what is captured keeps its tags.
class ConsoleEchoTest : public ::testing::Test {
protected:
    void TearDown() override {
        auto& sink = Platform::LogSink::Instance();
        sink.SetEchoTarget(nullptr);
        sink.SetEcho(false);
        sink.SetEnabled(true);
    }
    // Logs a coloured line through the library with the echo on and pointed at `target`.
    std::vector<Platform::LogEntry> LogColouredLineTo(std::FILE* target) {
        LogCapture capture;
        Tarrow::Debug::Initialize(true);
        auto& sink = Platform::LogSink::Instance();
        sink.SetEnabled(true);
        sink.SetEchoTarget(target);
        sink.SetEcho(true);
        Tarrow::Debug::Log("dealt", Tarrow::Color{0, 1, 1, 1}, "Table");
        sink.SetEcho(false);
        sink.SetEchoTarget(nullptr);
        return capture.Take();
    }
    static void ExpectCapturedAsWritten(const std::vector<Platform::LogEntry>& lines) {
        bool found = false;
        for (const auto& line : lines)
            found |= line.Message == "[<b>Table</b>]: <color=#00FFFFFF>dealt</color>";
        EXPECT_TRUE(found);
    }
};

TEST_F(ConsoleEchoTest, AFileGetsTheLineWithoutTags) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const auto lines = LogColouredLineTo(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    EXPECT_NE(text.find("[Info] [Table]: dealt\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('<'), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    ExpectCapturedAsWritten(lines);
}

TEST_F(ConsoleEchoTest, ATerminalGetsTheLineStyled) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        if (master >= 0) close(master);
        GTEST_SKIP() << "no pseudo-terminal here";
    }
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    std::FILE* terminal = fdopen(slave, "w");
    ASSERT_NE(terminal, nullptr);
    const auto lines = LogColouredLineTo(terminal);
    std::string text;
    pollfd ready{master, POLLIN, 0};
    while (text.find("dealt") == std::string::npos && poll(&ready, 1, 2000) > 0) {
        char buffer[512];
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    std::fclose(terminal);
    close(master);
    EXPECT_NE(text.find("[Info] [\x1b[1mTable\x1b[0m]: \x1b[38;2;0;255;255mdealt\x1b[0m"), std::string::npos)
        << text;
    EXPECT_EQ(text.find('<'), std::string::npos) << text;
    ExpectCapturedAsWritten(lines);
}

}  // namespace
