/*
 * Runs queued tasks one after another from a single routine launched by Start. The Add variants
 * append entries to one deque; the routine moves the front entry into currentTask, starts it and
 * polls it each frame before taking the next. The Add variants share lastIsStopper with the
 * routine, while pausedTimes is tested only before another entry is taken.
 */
#include "game/session/GameTasks.h"

#include <algorithm>

#include "Tarrow/Logging/Debug.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "game/session/GameTaskAction.h"
#include "game/session/GameTaskTime.h"

namespace Hearts {

void GameTasks::Add(std::shared_ptr<IGameTask> task, GameTaskTag tag, bool stopper) {
    // A refused task is dropped without a signal to the caller.
    if (lastIsStopper) return;
    lastIsStopper = stopper;
    tasks.emplace_back(std::move(task), tag);
}

void GameTasks::Add(IGameTask& task, GameTaskTag tag, bool stopper) {
    // Aliasing pointer with no owner: the entry refers to the task without keeping it.
    Add(std::shared_ptr<IGameTask>(std::shared_ptr<void>(), &task), tag, stopper);
}

void GameTasks::AddAction(std::function<void()> action, GameTaskTag tag, bool stopper) {
    Add(std::make_shared<GameTaskAction>(std::move(action)), tag, stopper);
}

void GameTasks::AddDelay(float time, GameTaskTag tag, bool stopper) {
    Add(std::make_shared<GameTaskTime>(time), tag, stopper);
}

void GameTasks::RemoveFurther(const std::function<bool(const IGameTask&)>& predicate) {
    std::erase_if(tasks, [&](const TaskRef& entry) { return predicate(*entry.Task); });
}

// Leaves currentTask alone, so a running task still finishes, and opens the queue to Add again.
void GameTasks::ClearFurtherTasks() {
    tasks.clear();
    lastIsStopper = false;
}

bool GameTasks::IsFurtherTaskWithTag(GameTaskTag tag) const {
    if (currentTask && currentTask->Tag == tag) return true;
    return std::ranges::any_of(tasks, [tag](const TaskRef& entry) { return entry.Tag == tag; });
}

void GameTasks::Start() {
    StartRoutine(DoTasks());
}

Engine::Routine GameTasks::DoTasks() {
    while (true) {
        if (currentTask) {
            if (!currentTask->Task->IsDone()) {
                const double elapsed = GetWorld().GetTime().ScaledTime() - currentStartTime;
                // The timeout only reports: the task is still waited for, and the error repeats on
                // each later poll. A task stamped at scaled time 100 is reported once the clock
                // passes 115.
                if (elapsed > TaskTimeout)
                    Tarrow::Debug::LogErrorFormat("GameTasks: Task takes too long! [{0} - {1}]",
                                                  currentTask->Task->TaskTypeName(), elapsed);
                co_await Engine::Wait::NextFrame();
                continue;
            }
            currentTask.reset();
        }
        StartWaitingTasks();
        co_await Engine::Wait::NextFrame();
    }
}

void GameTasks::StartWaitingTasks() {
    while (!tasks.empty() && pausedTimes <= 0) {
        currentTask.emplace(std::move(tasks.front()));
        tasks.pop_front();
        // Reset before StartTask, so a stopper can queue follow-up tasks from its own start.
        if (lastIsStopper && tasks.empty()) lastIsStopper = false;
        // Held here too: the task may clear the queue or drop its own entry while it starts.
        const std::shared_ptr<IGameTask> task = currentTask->Task;
        try {
            task->StartTask();
        } catch (...) {
            Tarrow::Debug::LogException(std::current_exception());
            // A task that throws while starting is dropped and the loop moves on, so it cannot
            // block the entries behind it.
            currentTask.reset();
            continue;
        }
        currentStartTime = GetWorld().GetTime().ScaledTime();
        // Returning with currentTask set is what makes DoTasks poll this task from the next frame
        // on.
        if (!task->IsDone()) return;
        currentTask.reset();
    }
}

}  // namespace Hearts
