#pragma once
// The ad library's stand-in on a desktop Android device, with a headless world on a manual clock whose
// frames release the stand-in's due callbacks first (as the app's do) and then drain the main-thread
// dispatcher. The process-wide mediation client and the kept activity are let go at the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMediation.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/MainThreadQueue.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/DesktopAndroid.h"

class AdsFixture : public ::testing::Test {
protected:
    using Ads = Platform::Android::DesktopAdMediation;

    AdsFixture() {
        Platform::MainThreadQueue::Instance().BindMainThread();
        Tarrow::ThreadManager::Create();
        ads().SetClock([clock = clock] { return clock->Now(); });
        world->SetHook(Engine::FrameHook::Events, [this] { ads().ReleaseDue(); });
        Platform::Android::AndroidBridge::Instance().ClearJournal();
    }
    ~AdsFixture() override {
        android.CallbackThread().WaitIdle();
        Tarrow::Modules::Advertisement::Mediation::Implementation::Clients::QVAdmobMediation::Release();
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
    }

    void Frame(double seconds = 0.1) {
        clock->AdvanceSeconds(seconds);
        world->Step();
    }
    Ads& ads() { return android.AdMediation(); }
    int64_t FrameCount() const { return world->GetTime().FrameCount(); }

    // The info lines logged since the last call.
    std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (auto& entry : log.Take())
            if (entry.Level == Platform::LogLevel::Info) lines.push_back(entry.Message);
        return lines;
    }

    LogCapture log;
    std::shared_ptr<Platform::DeviceProfile> profile = std::make_shared<Platform::DeviceProfile>();
    Platform::Android::DesktopAndroid android{profile};
    std::unique_ptr<Engine::ManualClock> ownedClock = std::make_unique<Engine::ManualClock>();
    Engine::ManualClock* clock = ownedClock.get();
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(std::move(ownedClock));
};
