// The play tester: jobs run one after another a frame apart, routines wait as they ask, failures are
// marked and logged and the run goes on; its panel shows each job's mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "KeptDebugTools.h"
#include "StartupFixture.h"
#include "debug/DebugToolsTemplates.h"
#include "debug/PlayTester.h"
#include "debug/PlayTesterRunner.h"
#include "debug/UiPlayTester.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "engine/Wait.h"

namespace {

using Hearts::PlayTester;
using Hearts::UiPlayTester;

// What the test classes did, by frame.
struct Trace {
    // A static inside the function, so the test classes can write to it without holding a
    // reference to the test. It is shared by all tests, which is why the fixture clears it first.
    static std::vector<std::pair<std::string, std::int64_t>>& Steps() {
        static std::vector<std::pair<std::string, std::int64_t>> steps;
        return steps;
    }
    // Reads the frame count of the current world, so a mark can only be made while a world exists.
    static std::int64_t Now() { return Engine::World::Current()->GetTime().FrameCount(); }
    static void Mark(const std::string& what) { Steps().emplace_back(what, Now()); }
};

struct Steps {
    void Plain() { Trace::Mark("plain"); }
    void Throws() { throw std::runtime_error("plain failure"); }
    // Marks frame n and frame n + 2: each wait gives up one frame.
    Engine::Routine TwoFrames() {
        Trace::Mark("two frames begin");
        co_await Engine::Wait::NextFrame();
        co_await Engine::Wait::NextFrame();
        Trace::Mark("two frames end");
    }
    // Throws only when resumed for the second time, so the failure comes out of a later step of
    // the routine and not out of the call that created it.
    Engine::Routine ThrowsInThirdStep() {
        co_await Engine::Wait::NextFrame();
        co_await Engine::Wait::NextFrame();
        throw std::runtime_error("third step");
    }
};

// Its constructor throws, so no instance ever exists. The mark in Any would show up in the trace
// if the tester called the method regardless.
struct Unmakeable {
    Unmakeable() { throw std::runtime_error("cannot make"); }
    void Any() { Trace::Mark("ran without an instance"); }
};

class PlayTesterTest : public StartupFixture {
protected:
    PlayTesterTest() { Trace::Steps().clear(); }

    // Builds the tester from its template, but with a factory that adds the kept variant; the cast
    // below is valid because that factory made the component. The jobs are supplied before the
    // first run, since that is when they are collected.
    KeptPlayTester& Keep(std::vector<PlayTester::Job> jobs) {
        auto& root = Hearts::DebugToolsTemplates::BuildPlayTester(
            World(), nullptr,
            [](Engine::GameObject& object) -> PlayTester& { return object.AddComponent<KeptPlayTester>(); });
        auto& tester = *static_cast<KeptPlayTester*>(root.GetComponent<PlayTester>());
        tester.Supplied = std::move(jobs);
        Frame();
        return tester;
    }
    // Fills in only the class and the method; the four empty members are what a run fills in.
    static PlayTester::Job Job(std::string className, PlayTester::TestMethod method) {
        return {PlayTester::ClassOf<Steps>(std::move(className)), std::move(method), {}, {}, {}, {}};
    }
    static PlayTester::Job StepsJob(const char* name, void (Steps::*method)()) {
        return Job("Tests.Steps", PlayTester::MethodOf<Steps>(name, method));
    }
    // The same name as the overload above; the return type of the method pointer, void or Routine,
    // selects between them.
    static PlayTester::Job StepsJob(const char* name, Engine::Routine (Steps::*method)()) {
        return Job("Tests.Steps", PlayTester::MethodOf<Steps>(name, method));
    }
    // Gives the frame of the first mark with that text, or -1 when the step never ran.
    static std::int64_t FrameOf(const std::string& what) {
        for (const auto& [step, frame] : Trace::Steps())
            if (step == what) return frame;
        return -1;
    }
    // Takes the entries out of the log, so a second call sees only what was logged after the
    // first. Level and text must both match exactly.
    bool Logged(Platform::LogLevel level, const std::string& text) {
        for (const auto& entry : log_.Take())
            if (entry.Level == level && entry.Message == text) return true;
        return false;
    }
    // Stops after 20 frames even if a job never ends, so a stuck run shows up in the checks that
    // follow and does not hang the test.
    void RunToEnd(PlayTester& tester) {
        for (int i = 0; i < 20 && tester.CurrentJob(); ++i) Frame();
    }
};

// The pieces of the expected panel text. A class name is set in yellow above its jobs, and
// finished jobs carry one of the two coloured marks; running and waiting jobs have plain marks
// instead.
const std::string Yellow = "<color=#FFEB04FF>";
const std::string Ok = "<color=#00FF00FF> OK </color>";
const std::string Fail = "<color=#FF0000FF> FAIL </color>";

TEST_F(PlayTesterTest, ARoutineWaitsAsItAsksAndTheNextJobStartsAFrameLater) {
    auto& tester = Keep({StepsJob("TwoFrames", &Steps::TwoFrames), StepsJob("Plain", &Steps::Plain)});
    tester.RunTests();
    RunToEnd(tester);
    // Without this check, a missing begin would enter the subtraction below as -1. With the
    // routine starting in frame n, it ends in n + 2 and the next job runs in n + 3.
    ASSERT_NE(FrameOf("two frames begin"), -1);
    EXPECT_EQ(FrameOf("two frames end") - FrameOf("two frames begin"), 2);
    EXPECT_EQ(FrameOf("plain") - FrameOf("two frames end"), 1);
    EXPECT_EQ(UiPlayTester::InfoText(), Yellow + "Tests.Steps</color>\n" + Ok + "TwoFrames\n" + Ok + "Plain");
}

TEST_F(PlayTesterTest, FailuresAreMarkedAndLoggedAndTheRunGoesOn) {
    auto& tester = Keep({StepsJob("Plain", &Steps::Plain), StepsJob("ThrowsInThirdStep", &Steps::ThrowsInThirdStep),
                         StepsJob("Throws", &Steps::Throws), StepsJob("TwoFrames", &Steps::TwoFrames)});
    tester.RunTests();
    // While the routine runs: the job before it OK, it running, the rest waiting.
    Frame();
    Frame();
    // The second frame has started the routine, which now sits at one of its waits, so all but the
    // failing states appear in one text.
    EXPECT_EQ(UiPlayTester::InfoText(), Yellow + "Tests.Steps</color>\n" + Ok + "Plain\n > ThrowsInThirdStep\n - Throws\n - TwoFrames");
    log_.Take();
    RunToEnd(tester);
    EXPECT_EQ(UiPlayTester::InfoText(),
              Yellow + "Tests.Steps</color>\n" + Ok + "Plain\n" + Fail + "ThrowsInThirdStep\n" + Fail + "Throws\n" + Ok + "TwoFrames");
    EXPECT_NE(FrameOf("two frames end"), -1) << "the jobs after a failure run";
    ASSERT_EQ(tester.Jobs.size(), 4u);
    EXPECT_TRUE(tester.Jobs[1].Exception);
    // The failed routine is let go, while its exception is kept with the job.
    EXPECT_EQ(tester.Jobs[1].Enumerator, nullptr);
    EXPECT_EQ(tester.CurrentJob(), nullptr);
}

TEST_F(PlayTesterTest, AClassThatCannotBeMadeFailsItsJobsAndTheOthersRun) {
    // Written out in full because the Job helper is tied to the Steps class.
    auto unmakeable = PlayTester::Job{PlayTester::ClassOf<Unmakeable>("Tests.Unmakeable"),
                                      PlayTester::MethodOf<Unmakeable>("Any", &Unmakeable::Any), {}, {}, {}, {}};
    auto& tester = Keep({unmakeable, StepsJob("Plain", &Steps::Plain)});
    log_.Take();
    tester.RunTests();
    // Checked before any frame has passed: instances are made inside RunTests, ahead of the jobs.
    EXPECT_TRUE(Logged(Platform::LogLevel::Error, "FAIL to create instance of Tests.Unmakeable"));
    RunToEnd(tester);
    EXPECT_EQ(FrameOf("ran without an instance"), -1) << "nothing runs on a missing instance";
    // Success is an optional, so comparing with false tells a failed job from one that has not
    // run; an empty value equals neither true nor false.
    EXPECT_EQ(tester.Jobs[0].Success, false);
    EXPECT_EQ(tester.Jobs[1].Success, true);
    EXPECT_EQ(UiPlayTester::InfoText(), Yellow + "Tests.Unmakeable</color>\n" + Fail + "Any\n" + Yellow +
                                            "Tests.Steps</color>\n" + Ok + "Plain");
}

TEST_F(PlayTesterTest, FailedJobsAreLoggedAsPlainLinesWithClassAndMethod) {
    auto& tester = Keep({StepsJob("Throws", &Steps::Throws)});
    log_.Take();
    tester.RunTests();
    RunToEnd(tester);
    EXPECT_TRUE(Logged(Platform::LogLevel::Info, "FAIL Job: Tests.Steps.Throws"));
}

TEST_F(PlayTesterTest, ASecondRunDoesNotRebuildTheJobs) {
    auto& tester = Keep({StepsJob("Plain", &Steps::Plain)});
    tester.RunTests();
    RunToEnd(tester);
    // Added after the first run has collected its jobs, so it must have no effect; were it picked
    // up, there would be two jobs and a failure.
    tester.Supplied.push_back(StepsJob("Throws", &Steps::Throws));
    tester.RunTests();
    EXPECT_FALSE(tester.Jobs[0].Success.has_value()) << "reset for the new run";
    RunToEnd(tester);
    EXPECT_EQ(tester.Jobs.size(), 1u);
    EXPECT_EQ(tester.Jobs[0].Success, true);
}

TEST_F(PlayTesterTest, TheRunnerStartsItAfterASecondAndThePanelShowsItsMarks) {
    auto& tester = Keep({StepsJob("Plain", &Steps::Plain)});
    auto& panel = *tester.GetComponent<UiPlayTester>();
    EXPECT_FALSE(panel.Content->ActiveSelf()) << "hidden at creation";
    World().CreateObject("Runner").AddComponent<Hearts::PlayTesterRunner>();
    Frame(0.1);  // the runner starts, its second begins
    // Brings the runner's wait to 0.5 s, still short of its second; the next frame makes it 0.5 +
    // 0.6 = 1.1 s and the run begins.
    Frame(0.5);
    EXPECT_FALSE(tester.Initialized());
    Frame(0.6);
    EXPECT_TRUE(tester.Initialized());
    EXPECT_TRUE(panel.Content->ActiveSelf());
    RunToEnd(tester);
    // The panel refreshes its text at intervals, so one frame slightly longer than the interval
    // makes sure the finished marks have reached it.
    Frame(UiPlayTester::updateInterval + 0.01);
    EXPECT_EQ(panel.Info->GetText(), Yellow + "Tests.Steps</color>\n" + Ok + "Plain");
    panel.CloseButton->OnClick().Invoke();
    EXPECT_FALSE(panel.Content->ActiveSelf());
}

TEST_F(PlayTesterTest, WithoutATesterOrAConsoleTheButtonsAndTheRunnerOnlySaySo) {
    // With no factory given, the template's default tester is used, and it is gone after one
    // frame, which leaves the runner nothing to start.
    Hearts::DebugToolsTemplates::BuildPlayTester(World(), nullptr);
    Frame();
    EXPECT_EQ(PlayTester::Instance(), nullptr) << "the tester removed itself";
    World().CreateObject("Runner").AddComponent<Hearts::PlayTesterRunner>();
    log_.Take();
    Frame(0.1);
    Frame(1.1);
    EXPECT_TRUE(Logged(Platform::LogLevel::Warning, "PlayTesterRunner: there is no play tester to run"));

    auto& kept = Keep({});
    auto& keptPanel = *kept.GetComponent<UiPlayTester>();
    log_.Take();
    keptPanel.OpenConsole->OnClick().Invoke();
    EXPECT_TRUE(Logged(Platform::LogLevel::Warning, "UiPlayTester: there is no debug console to open"));
    // Opens the panel and starts a run in one call. An empty job list still counts as initialized.
    keptPanel.OpenAndRunAll();
    EXPECT_TRUE(keptPanel.Content->ActiveSelf());
    EXPECT_TRUE(kept.Initialized());
    EXPECT_EQ(UiPlayTester::InfoText(), "") << "no jobs, no text";
}

}  // namespace
