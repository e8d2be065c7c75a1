/*
 * Drives the logging facade and checks both of its ends: the lines LogCapture collects from the
 * platform's log sink, and the calls recorded for Crashlytics. The sink, the recorder, the
 * breadcrumb switch and the registered preference store are process-wide, so the fixture sets them
 * up afresh around each of its tests. Take hands over the lines gathered since the previous Take,
 * which is why some tests call it just to empty the capture. Breadcrumb tests set the switch
 * first, through the store or directly, then log and compare what reached the crash reporter.
 */
#include "Tarrow/Logging/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "LogCapture.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/CallStack.h"
#include "Tarrow/Logging/HandledException.h"
#include "Tarrow/Logging/InMemoryPreferenceStore.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/SdkRecorder.h"

using namespace Tarrow;
using Platform::LogLevel;
using Platform::Sdk::Crashlytics;

namespace Game::Tests {
// Holds no data, only the dotted name. Exception messages show that name whole, while breadcrumbs
// show just its last part, "FetchingService".
struct FetchingService {
    static constexpr std::string_view kFullTypeName = "Game.Tests.FetchingService";
};
}  // namespace Game::Tests

namespace Game::Tests {

// Named, exported and never inlined, so the stack shows it by name; each call is followed by more work so
// that no call becomes a jump.
struct StackCaller {
    // Adds a second known frame, so a full walk must list Full and then Outer before the frames of
    // the test runner.
    [[gnu::noinline]] void Outer() {
        Full();
        ++calls;
    }
    [[gnu::noinline]] void Full() {
        Tarrow::Debug::LogBreadcrumbFromStack_Full();
        ++calls;
    }
    // The expected breadcrumb for this one varies with std::source_location support rather than
    // with the frames on the stack, so it needs neither the noinline mark nor work after the call.
    void Caller() { Tarrow::Debug::LogBreadcrumbFromStack(); }
    int calls = 0;
};

}  // namespace Game::Tests

namespace {

class DebugTest : public ::testing::Test {
protected:
    // The new store has no breadcrumb key, which the missing-switch test relies on. Clearing the
    // recorder empties the crash reporter's log lines and reports, and ResetScripts removes a
    // scripted failure that an earlier test may have left behind.
    void SetUp() override {
        store_ = std::make_shared<InMemoryPreferenceStore>();
        ServiceLocator<IPreferenceStore>::SetInstance(store_);
        Debug::ResetBreadcrumbState();
        Platform::Sdk::SdkRecorder::Instance().Clear();
        Crashlytics::Instance().ResetScripts();
    }
    // One test leaves the sink switched off. Without turning it on again here, later tests in the
    // same process would capture no lines.
    void TearDown() override {
        ServiceLocator<IPreferenceStore>::SetInstance(nullptr);
        Debug::ResetBreadcrumbState();
        Platform::LogSink::Instance().SetEnabled(true);
    }
    LogCapture log_;
    // The same object is registered with the locator, so a test can write the switch beneath the
    // facade and read back what the facade stored.
    std::shared_ptr<InMemoryPreferenceStore> store_;
};

// Placeholders are numbered and may carry a format: "{0:00}" pads 7 to "07", doubled braces come
// out as single ones, and a bool prints as "True". An exception prints its type name with dots for
// "::", then its text. Nine calls give eight lines, because an assertion that holds writes
// nothing.
TEST_F(DebugTest, EachOperationWritesItsLevelWithTheTextUnchanged) {
    Debug::Log("info line");
    Debug::LogWarning("warning line");
    Debug::LogError("error line");
    Debug::LogFormat("{0} of {1}", 3, "five");
    Debug::LogWarningFormat("{0}", true);
    Debug::LogErrorFormat("{0:00}|{{x}}", 7);
    Debug::LogException(std::runtime_error("broken"));
    Debug::Assert(false, "assert line");
    Debug::Assert(true, "never printed");

    auto lines = log_.Take();
    std::vector<std::pair<LogLevel, std::string>> got;
    for (auto& line : lines) got.emplace_back(line.Level, line.Message);
    std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "info line"},
        {LogLevel::Warning, "warning line"},
        {LogLevel::Error, "error line"},
        {LogLevel::Info, "3 of five"},
        {LogLevel::Warning, "True"},
        {LogLevel::Error, "07|{x}"},
        {LogLevel::Exception, "std.runtime_error: broken"},
        {LogLevel::Assert, "assert line"},
    };
    EXPECT_EQ(got, expected);
}

// "{companyName}" is not a numbered placeholder, so the whole format fails and even the valid
// "{0}" stays unfilled. The raw text keeps its own level and comes first, then a separate error
// line follows.
TEST_F(DebugTest, BadFormatIsLoggedUnformattedWithAnErrorInsteadOfThrowing) {
    EXPECT_NO_THROW(Debug::LogWarningFormat("{companyName} {0}", 1));
    auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Level, LogLevel::Warning);
    EXPECT_EQ(lines[0].Message, "{companyName} {0}");
    EXPECT_EQ(lines[1].Level, LogLevel::Error);
}

// Plain, error, exception and assertion lines are each tried, since all of them must pass through
// the same switch.
TEST_F(DebugTest, SwitchedOffLogDropsEveryLevel) {
    Platform::LogSink::Instance().SetEnabled(false);
    Debug::Log("a");
    Debug::LogError("b");
    Debug::LogException(std::runtime_error("c"));
    Debug::Assert(false, "d");
    EXPECT_TRUE(log_.Take().empty());
}

// Without a colour the line falls back to grey 808080, and an empty context still keeps its
// brackets and bold tags. In the last case red 2 clamps to 1 and gives FF, green -1 clamps to 0
// and gives 00, blue gives 80 and alpha FF.
TEST_F(DebugTest, ColouredContextLine) {
    struct Case {
        std::optional<Color> color;
        std::string context;
        std::string expected;
    };
    const Case cases[] = {
        {Color{1, 0, 0, 1}, "Ads", "[<b>Ads</b>]: <color=#FF0000FF>msg</color>"},
        {std::nullopt, "", "[<b></b>]: <color=#808080FF>msg</color>"},
        // Channels clamp to 0..1; 0.5 x 255 = 127.5 rounds to the even 128.
        {Color{2, -1, 0.5f, 1}, "x", "[<b>x</b>]: <color=#FF0080FF>msg</color>"},
    };
    for (const auto& c : cases) {
        Debug::Log("msg", c.color, c.context);
        auto lines = log_.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Level, LogLevel::Info);
        EXPECT_EQ(lines[0].Message, c.expected);
    }
}

// No logging call is made here: each constructor writes its own error line, so four objects give
// four lines. The text is built from parts. A null object reads "Null object", the message part is
// left out when the text is empty, and the inner exception adds its type and text at the end.
TEST_F(DebugTest, HandledExceptionMessagesAreLoggedAsErrorsWhenBuilt) {
    Game::Tests::FetchingService service;
    HandledException withMessage(&service, nullptr, "fetch failed");
    HandledException bare(nullptr);
    HandledException emptyMessage(nullptr, nullptr, "");
    HandledException withInner(&service, std::make_exception_ptr(std::logic_error("inner")), "outer");

    EXPECT_STREQ(withMessage.what(), "Handled Exception: Game.Tests.FetchingService Message: fetch failed");
    EXPECT_STREQ(bare.what(), "Handled Exception: Null object");
    EXPECT_STREQ(emptyMessage.what(), "Handled Exception: Null object");
    EXPECT_STREQ(withInner.what(),
                 "Handled Exception: Game.Tests.FetchingService Message: outer InnerException: "
                 "std.logic_error: inner");
    auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].Level, LogLevel::Error);
    EXPECT_EQ(lines[0].Message, withMessage.what());
    EXPECT_EQ(lines[1].Message, bare.what());
}

TEST_F(DebugTest, LogHandledExceptionPrintsMagentaAndReportsANonFatal) {
    HandledException exception(nullptr, nullptr, "lost");
    // Building the exception has already logged an error line. It is dropped here so that the
    // single line counted below comes from LogHandledException.
    log_.Take();
    Debug::LogHandledException(exception);
    auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Message,
              "[<b></b>]: <color=#FF00FFFF>Handled exception: Handled Exception: Null object Message: "
              "lost</color>");
    // The crash reporter gets the exception's plain text and type name, without the colour tags
    // and the "Handled exception:" prefix that the log line carries.
    auto reports = Crashlytics::Instance().NonFatalReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].TypeName, "Tarrow.HandledException");
    EXPECT_EQ(reports[0].Message, "Handled Exception: Null object Message: lost");
}

TEST_F(DebugTest, BreadcrumbsReachTheCrashReporterOnlyWhenEnabled) {
    Game::Tests::FetchingService service;
    Debug::LogBreadcrumb("off");
    Debug::LogBreadcrumb(&service, "LoadData");
    EXPECT_TRUE(Crashlytics::Instance().LogLines().empty());

    // SetTemporaryBreadcrumbValue takes the switch from the store, so the key has to be written
    // before that call.
    store_->SetInt(Debug::BreadcrumbsIdentifier, 1);
    Debug::SetTemporaryBreadcrumbValue();
    Debug::LogBreadcrumb("on");
    Debug::LogBreadcrumb(&service, "LoadData");
    // With no member given, a fixed placeholder word takes its place, so the line still has two
    // parts.
    Debug::LogBreadcrumb(&service);
    EXPECT_EQ(
        Crashlytics::Instance().LogLines(),
        (std::vector<std::string>{"on", "FetchingService LoadData", "FetchingService No_containing_member"}));
}

TEST_F(DebugTest, BreadcrumbsFromTheStackNameTheCallerAndEveryFrameAbove) {
    Game::Tests::StackCaller caller;
    caller.Caller();
    caller.Outer();
    EXPECT_TRUE(Crashlytics::Instance().LogLines().empty()) << "nothing while breadcrumbs are off";

    Debug::SetDefinitiveBreadcrumbValue(true);
    caller.Caller();
#if defined(__cpp_lib_source_location)
    // With std::source_location the caller's signature is known, so the type can be named as well.
    // The other branch has only the bare function name to work with.
    EXPECT_EQ(Crashlytics::Instance().LogLines(), std::vector<std::string>{"Game.Tests.StackCaller Caller"});
#else
    EXPECT_EQ(Crashlytics::Instance().LogLines(), std::vector<std::string>{"Caller"});
#endif

    // Drops the line compared above, so that the first entry read next is the innermost frame of
    // the full walk.
    Platform::Sdk::SdkRecorder::Instance().Clear();
    caller.Outer();
    const auto frames = Crashlytics::Instance().LogLines();
    // Full, Outer and main make three. The test runner's frames lie between Outer and main and can
    // vary, so only the known frames are checked by name.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0], "Game.Tests.StackCaller Full") << "innermost first, the facade left out";
    EXPECT_EQ(frames[1], "Game.Tests.StackCaller Outer");
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                            [](const std::string& frame) { return frame == "main"; }))
        << "down to the program's entry";
    EXPECT_TRUE(std::none_of(frames.begin(), frames.end(),
                             [](const std::string& frame) { return frame.find("_ZN") != std::string::npos; }))
        << "names are shown demangled";
}

TEST(CallStackTest, MethodTextsFromSignatures) {
    // The return type and the parameter list are cut, the last "::" becomes a space and the others
    // become dots. Spaces and "::" inside angle brackets must not split the name, as the Helper
    // case shows: its pair argument stays whole and reads "std.pair<int, int>". For "operator()"
    // the first pair of parentheses belongs to the name, not to the parameters. A function without
    // a scope is given alone.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"static std::string Tarrow::DataCache::LoadString(std::string_view)", "Tarrow.DataCache LoadString"},
        {"void Game::Tests::StackCaller::Full()", "Game.Tests.StackCaller Full"},
        {"virtual void Suite_Case_Test::TestBody()", "Suite_Case_Test TestBody"},
        {"int main(int, char**)", "main"},
        {"main", "main"},
        {"std::vector<int, std::allocator<int> > Tarrow::Helper<std::pair<int, int> >::Make(int) const",
         "Tarrow.Helper<std.pair<int, int> > Make"},
        {"std::function<void ()>::operator()() const", "std.function<void ()> operator()"},
    };
    for (const auto& [signature, text] : cases) EXPECT_EQ(CallStack::MethodText(signature), text) << signature;
}

TEST_F(DebugTest, MissingStoredSwitchLeavesBreadcrumbsOff) {
    Debug::SetTemporaryBreadcrumbValue();
    EXPECT_FALSE(Debug::BreadcrumbsEnabled());
    // A stored 0 is a different case from the missing key above, and both must read as off.
    store_->SetInt(Debug::BreadcrumbsIdentifier, 0);
    Debug::SetTemporaryBreadcrumbValue();
    EXPECT_FALSE(Debug::BreadcrumbsEnabled());
}

// The definitive call overwrites the stored 1 with 0, so reading the store again afterwards cannot
// turn breadcrumbs back on.
TEST_F(DebugTest, DefinitiveValueIsStoredAndWinsOverTheStoredOne) {
    store_->SetInt(Debug::BreadcrumbsIdentifier, 1);
    Debug::SetDefinitiveBreadcrumbValue(false);
    EXPECT_EQ(store_->GetInt(Debug::BreadcrumbsIdentifier), 0);
    Debug::SetTemporaryBreadcrumbValue();
    EXPECT_FALSE(Debug::BreadcrumbsEnabled());

    Debug::SetDefinitiveBreadcrumbValue(true);
    EXPECT_TRUE(store_->HasKey(Debug::BreadcrumbsIdentifier));
    EXPECT_EQ(store_->GetInt(Debug::BreadcrumbsIdentifier), 1);
    EXPECT_TRUE(Debug::BreadcrumbsEnabled());
}

TEST_F(DebugTest, FailingCrashReporterIsLoggedNotThrown) {
    Debug::SetDefinitiveBreadcrumbValue(true);
    // Makes the reporter's Log call throw. LogBreadcrumb has to catch that and turn it into one
    // error line that includes the failure text.
    Crashlytics::Instance().Script("Log", {.Throw = true, .FailureMessage = "offline"});
    EXPECT_NO_THROW(Debug::LogBreadcrumb("x"));
    auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, LogLevel::Error);
    EXPECT_NE(lines[0].Message.find("offline"), std::string::npos);
}

TEST_F(DebugTest, WithoutAStoreTheDefinitiveValueStillAppliesAndTheLossIsLogged) {
    // The fixture still holds its store, but the facade can no longer find it. The switch must
    // change in memory all the same, and the failed save shows up as a single error line.
    ServiceLocator<IPreferenceStore>::SetInstance(nullptr);
    Debug::SetDefinitiveBreadcrumbValue(true);
    EXPECT_TRUE(Debug::BreadcrumbsEnabled());
    auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, LogLevel::Error);
}

}  // namespace
