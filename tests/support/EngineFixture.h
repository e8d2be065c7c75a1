#pragma once
// A world on a manual clock with the log captured; Frame() advances the clock and runs one frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        Platform::LogSink::Instance().SetEcho(false);
        Platform::LogSink::Instance().StartCapture();
        auto clock = std::make_unique<Engine::ManualClock>();
        clock_ = clock.get();
        world_ = std::make_unique<Engine::World>(std::move(clock));
    }
    ~EngineFixture() override {
        world_.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Platform::LogSink::Instance().StopCapture();
    }

    void Frame(double seconds = 0.1) {
        clock_->AdvanceSeconds(seconds);
        world_->Step();
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    int64_t FrameCount() const { return world_->GetTime().FrameCount(); }

    // Captured lines at error level or above.
    std::vector<Platform::LogEntry> Failures() {
        std::vector<Platform::LogEntry> failures;
        for (auto& entry : Platform::LogSink::Instance().TakeCaptured())
            if (entry.Level != Platform::LogLevel::Info && entry.Level != Platform::LogLevel::Warning)
                failures.push_back(entry);
        return failures;
    }

    Engine::World& World() { return *world_; }

    Journal journal;  // before the world: components write to it until the world is gone
    Engine::ManualClock* clock_;
    std::unique_ptr<Engine::World> world_;
};
