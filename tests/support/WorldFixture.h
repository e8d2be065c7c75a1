#pragma once
// A headless world on a manual clock, with this thread as the main thread and the log captured.

#include <gtest/gtest.h>

#include <memory>

#include "LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/MainThreadQueue.h"

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() {
        Platform::MainThreadQueue::Instance().BindMainThread();
        StartWorld();
    }
    ~WorldFixture() override { EndWorld(); }

    // Ends the world and runs the work it posted on its way out; StartWorld then opens a new one on a
    // fresh clock, as a restarted app would.
    void EndWorld() {
        world_.reset();
        Platform::MainThreadQueue::Instance().Drain();
    }
    void StartWorld() {
        auto clock = std::make_unique<Engine::ManualClock>();
        clock_ = clock.get();
        world_ = std::make_unique<Engine::World>(std::move(clock));
    }

    void Frame(double seconds = 0.1) {
        clock_->AdvanceSeconds(seconds);
        world_->Step();
    }
    Engine::World& World() { return *world_; }

    LogCapture log_;
    Engine::ManualClock* clock_;
    std::unique_ptr<Engine::World> world_;
};
