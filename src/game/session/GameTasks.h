#pragma once
// The table's first-in first-out queue. One task runs at a time; the next starts only when the running
// one reports done, and tasks that finish inside their start chain within the same frame. A stopper entry
// makes the queue ignore every later Add until the stopper is taken (a new game drops what was queued
// behind its request). Pausing keeps the next task from starting, never interrupts the running one.

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "Tarrow/Framework/SingletonComponent.h"
#include "game/session/GameTaskTag.h"
#include "game/session/IGameTask.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class GameTasks : public Tarrow::SingletonComponent<GameTasks> {
    ENGINE_TYPE_NAME("Hearts.GameTasks")

public:
    static constexpr float TaskTimeout = 15.0f;

    struct TaskRef {
        TaskRef(std::shared_ptr<IGameTask> task, GameTaskTag tag) : Tag(tag), Task(std::move(task)) {}
        GameTaskTag Tag;
        std::shared_ptr<IGameTask> Task;
    };

    void Add(std::shared_ptr<IGameTask> task, GameTaskTag tag = GameTaskTag::None, bool stopper = false);
    // A long-lived task (a table animation) that outlives its entries; not owned.
    void Add(IGameTask& task, GameTaskTag tag = GameTaskTag::None, bool stopper = false);
    void AddAction(std::function<void()> action, GameTaskTag tag = GameTaskTag::None, bool stopper = false);
    void AddDelay(float time, GameTaskTag tag = GameTaskTag::None, bool stopper = false);

    void RemoveFurther(const std::function<bool(const IGameTask&)>& predicate);
    void ClearFurtherTasks();
    bool IsFurtherTask() const { return currentTask.has_value() || !tasks.empty(); }
    bool IsFurtherTaskWithTag(GameTaskTag tag) const;

    void Pause() { ++pausedTimes; }
    void Resume() {
        if (pausedTimes > 0) --pausedTimes;
    }
    bool IsPaused() const { return pausedTimes > 0; }

protected:
    void Start() override;

private:
    Engine::Routine DoTasks();
    // Starts waiting tasks until one stays running, the queue is empty or paused.
    void StartWaitingTasks();

    std::optional<TaskRef> currentTask;
    std::deque<TaskRef> tasks;
    bool lastIsStopper = false;
    int pausedTimes = 0;
    double currentStartTime = 0;
};

}  // namespace Hearts
