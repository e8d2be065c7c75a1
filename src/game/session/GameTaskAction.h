#pragma once

#include <functional>

#include "game/session/IGameTask.h"

namespace Hearts {

// Runs one action and is done at once.
class GameTaskAction final : public IGameTask {
public:
    explicit GameTaskAction(std::function<void()> action) : action(std::move(action)) {}

    void StartTask() override;
    bool IsDone() override { return done; }
    std::string_view TaskTypeName() const override { return "GameTaskAction"; }

private:
    bool done = false;
    std::function<void()> action;
};

}  // namespace Hearts
