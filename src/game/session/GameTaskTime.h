#pragma once

#include <memory>

#include "game/session/IGameTask.h"

namespace Hearts {

// Waits a fixed scaled time through a delayed call. One instance per delay: `done` is never reset.
class GameTaskTime final : public IGameTask, public std::enable_shared_from_this<GameTaskTime> {
public:
    explicit GameTaskTime(float time) : time(time) {}

    void StartTask() override;
    bool IsDone() override { return done; }
    std::string_view TaskTypeName() const override { return "GameTaskTime"; }

private:
    bool done = false;
    float time;
};

}  // namespace Hearts
