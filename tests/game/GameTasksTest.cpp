/*
 * Checks the queue that GameTasks works through as the world's frames advance: one task at a time,
 * the next one started once the current one reports it is done. Tests queue actions, delays or
 * hand-controlled tasks, run frames, and compare the journal of what started. Nothing starts at
 * the moment it is added, so a Frame has to come between queueing and checking. Pausing, stoppers,
 * clearing, tags, failures and the report for slow tasks are all observed in this way.
 */
#include "game/session/GameTasks.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogSearch.h"
#include "WorldFixture.h"

using namespace Hearts;
using ::testing::ElementsAre;

namespace {

// A task that finishes when the test says so, like an animation; it records each start.
class ManualTask final : public IGameTask {
public:
    explicit ManualTask(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    // Resetting done makes the task reusable: when it is queued twice, the second run has to be
    // finished by the test again.
    void StartTask() override {
        done = false;
        journal_.push_back(name_);
    }
    bool IsDone() override { return done; }
    std::string_view TaskTypeName() const override { return "ManualTask"; }
    bool done = false;

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

// Never reports itself done, so the queue would hang here if a failed start were still waited for.
class ThrowingTask final : public IGameTask {
public:
    void StartTask() override { throw std::runtime_error("start failed"); }
    bool IsDone() override { return false; }
    std::string_view TaskTypeName() const override { return "ThrowingTask"; }
};

class GameTasksTest : public WorldFixture {
protected:
    GameTasksTest() : tasks(World().CreateObject("GameTasks").AddComponent<GameTasks>()) {}

    void Note(GameTasks& queue, std::string entry, GameTaskTag tag = GameTaskTag::None,
              bool stopper = false) {
        // The entry is captured by value because the action runs in a later frame, when the
        // parameter is gone.
        queue.AddAction([this, entry] { journal.push_back(entry); }, tag, stopper);
    }

    std::vector<std::string> journal;
    GameTasks& tasks;
};

// The first frame runs with nothing queued and lets the queue fall idle. Actions are done as soon
// as they have run, so one later frame takes all three.
TEST_F(GameTasksTest, IdleQueueStartsALaterEntryAtItsNextStepAndChainsActionsInOneFrame) {
    Frame();
    EXPECT_FALSE(tasks.IsFurtherTask());
    Note(tasks, "a");
    Note(tasks, "b");
    Note(tasks, "c");
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_THAT(journal, ElementsAre("a", "b", "c"));
    EXPECT_FALSE(tasks.IsFurtherTask());
}

TEST_F(GameTasksTest, DelayHoldsTheNextTaskUntilItsTimeHasPassed) {
    Frame();
    tasks.AddDelay(1.5f);
    Note(tasks, "after");
    Frame(0.1);  // the delay starts
    // The delay starts in the frame before, so these 15 frames of 0.1 s bring it to 1.5 s.
    for (int i = 0; i < 15; ++i) Frame(0.1);
    // 1.5 s on: its delayed call fires at this frame's tween step, after the queue's routine step.
    EXPECT_TRUE(journal.empty());
    Frame(0.1);
    EXPECT_THAT(journal, ElementsAre("after"));
}

TEST_F(GameTasksTest, PauseCountsNestedPausesAndIgnoresSurplusResumes) {
    Frame();
    // A Resume without a Pause must not be saved up; otherwise the two pauses below would be
    // lifted by a single Resume.
    tasks.Resume();
    EXPECT_FALSE(tasks.IsPaused());
    tasks.Pause();
    tasks.Pause();
    Note(tasks, "a");
    Note(tasks, "b");
    Frame();
    tasks.Resume();
    Frame();
    // Two pauses and one resume leave one pause open, so both entries still wait.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(tasks.IsPaused());
    tasks.Resume();
    Frame();
    EXPECT_THAT(journal, ElementsAre("a", "b"));
}

TEST_F(GameTasksTest, PauseNeverInterruptsTheRunningTask) {
    ManualTask anim(journal, "anim");
    // Added by reference, so the test's own object has to live until the queue is done with it.
    tasks.Add(anim);
    Note(tasks, "next");
    Frame();
    // The pause comes while anim runs. Its end is still noticed, but "next" may not start until
    // the resume; until then it counts as a further task.
    tasks.Pause();
    anim.done = true;
    Frame();
    EXPECT_THAT(journal, ElementsAre("anim"));
    EXPECT_TRUE(tasks.IsFurtherTask());
    tasks.Resume();
    Frame();
    EXPECT_THAT(journal, ElementsAre("anim", "next"));
}

// From the moment a stopper is queued until it starts, every add is discarded, here "dropped" and
// the delay of 5 s. "deal" is queued from within the stopper's own action, after its start, and is
// therefore accepted.
TEST_F(GameTasksTest, StopperDropsEveryAddUntilItStartsAndAcceptsTasksItQueues) {
    tasks.AddAction(
        [this] {
            journal.push_back("new game");
            Note(tasks, "deal");
        },
        GameTaskTag::None, true);
    Note(tasks, "dropped");
    tasks.AddDelay(5);
    Frame();
    EXPECT_THAT(journal, ElementsAre("new game", "deal"));
    Note(tasks, "later");
    Frame();
    EXPECT_THAT(journal, ElementsAre("new game", "deal", "later"));
}

// Clearing removes the waiting stopper and with it the ban on adding, so "accepted" gets in. The
// running anim is not waiting and must still finish first.
TEST_F(GameTasksTest, ClearFurtherTasksKeepsTheRunningTaskAndLiftsAWaitingStopper) {
    ManualTask anim(journal, "anim");
    tasks.Add(anim);
    Note(tasks, "cleared");
    Note(tasks, "stopper", GameTaskTag::None, true);
    Frame();
    tasks.ClearFurtherTasks();
    Note(tasks, "accepted");
    Frame();
    EXPECT_THAT(journal, ElementsAre("anim"));  // still waited for
    anim.done = true;
    Frame();
    EXPECT_THAT(journal, ElementsAre("anim", "accepted"));
}

TEST_F(GameTasksTest, FailingStartIsLoggedAndSkippedInTheSameFrame) {
    // Passed as a shared pointer, so the queue keeps the task alive. Its tag must not linger after
    // the failed start, or undo would remain locked.
    tasks.Add(std::make_shared<ThrowingTask>(), GameTaskTag::LockUndo);
    Note(tasks, "next");
    Frame();
    EXPECT_THAT(journal, ElementsAre("next"));
    EXPECT_FALSE(tasks.IsFurtherTask());
    EXPECT_FALSE(tasks.IsFurtherTaskWithTag(GameTaskTag::LockUndo));
    EXPECT_TRUE(Logged(log_, Platform::LogLevel::Exception, "start failed"));
}

TEST_F(GameTasksTest, TagIsReportedWhileWaitingAndRunningAndNotOnceFoundDone) {
    ManualTask first(journal, "first");
    ManualTask locked(journal, "locked");
    tasks.Add(first);
    tasks.Add(locked, GameTaskTag::LockUndo);
    Frame();
    EXPECT_TRUE(tasks.IsFurtherTaskWithTag(GameTaskTag::LockUndo));  // waiting
    first.done = true;
    Frame();
    EXPECT_TRUE(tasks.IsFurtherTaskWithTag(GameTaskTag::LockUndo));  // running
    locked.done = true;
    // The queue asks IsDone only in its own step, so setting the flag changes nothing until the
    // next frame.
    EXPECT_TRUE(tasks.IsFurtherTaskWithTag(GameTaskTag::LockUndo));  // done, not yet seen
    Frame();
    EXPECT_FALSE(tasks.IsFurtherTaskWithTag(GameTaskTag::LockUndo));
    EXPECT_FALSE(tasks.IsFurtherTask());
}

TEST_F(GameTasksTest, SameTaskQueuedTwiceRunsTwiceOneAfterTheOther) {
    ManualTask anim(journal, "anim");
    tasks.Add(anim);
    tasks.Add(anim);
    Frame();
    // The second frame shows that the waiting listing does not start while the first is
    // unfinished.
    Frame();
    EXPECT_THAT(journal, ElementsAre("anim"));
    anim.done = true;
    Frame();
    EXPECT_THAT(journal, ElementsAre("anim", "anim"));
    EXPECT_TRUE(tasks.IsFurtherTask());
    anim.done = true;
    Frame();
    EXPECT_FALSE(tasks.IsFurtherTask());
}

TEST_F(GameTasksTest, RemoveFurtherDropsOnlyMatchingWaitingEntriesInOrder) {
    ManualTask running(journal, "running");
    ManualTask select(journal, "select");
    tasks.Add(running);
    tasks.Add(select);
    Note(tasks, "a");
    tasks.Add(select);
    Note(tasks, "b");
    Frame();
    // The predicate also matches the running task, which must stay because only waiting entries
    // are removed. Both listings of select go, while a and b keep their order.
    tasks.RemoveFurther([&](const IGameTask& task) { return &task == &select || &task == &running; });
    running.done = true;
    Frame();
    EXPECT_THAT(journal, ElementsAre("running", "a", "b"));
}

// The task starts at t = 1. After 15 more frames it has run exactly 15 s, which is not over the
// limit; the 16th frame gives the first report, with 16 in the text, and the next frame reports
// 17.
TEST_F(GameTasksTest, TaskRunningOverFifteenSecondsIsReportedEveryFrameAndStillWaited) {
    ManualTask slow(journal, "slow");
    tasks.Add(slow);
    Note(tasks, "after");
    Frame(1.0);  // starts at t = 1
    std::vector<std::string> errors;
    for (int i = 0; i < 16; ++i) {
        Frame(1.0);
        // Emptying the log every frame keeps the reports of different frames apart.
        for (const auto& entry : log_.Take())
            if (entry.Level == Platform::LogLevel::Error) errors.push_back(entry.Message);
    }
    // Reported from 16 s on (over 15), once per frame.
    EXPECT_THAT(errors, ElementsAre("GameTasks: Task takes too long! [ManualTask - 16]"));
    Frame(1.0);
    EXPECT_THAT(log_.Take().back().Message, "GameTasks: Task takes too long! [ManualTask - 17]");
    EXPECT_THAT(journal, ElementsAre("slow"));
    // The report does not end the task: only when it is done does "after" start.
    slow.done = true;
    Frame(1.0);
    EXPECT_THAT(journal, ElementsAre("slow", "after"));
}

}  // namespace
