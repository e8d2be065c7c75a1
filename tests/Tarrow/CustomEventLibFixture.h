#pragma once
// The custom-events module in a headless world: a fresh store, the device's UTC clock set by the test,
// an in-memory remote configuration, a hub of its own and senders that record what they are given.

#include <stdexcept>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "Tarrow/CustomEventsDataProvider.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "RemoteConfigSystemFake.h"
#include "platform/sdk/SdkRecorder.h"

class FrameworksFake : public Tarrow::CustomEvents::ICustomEventLibFrameworks {
public:
    bool ready = true;
    std::string failOn;  // a name whose send throws
    std::vector<std::string> sent;

    bool AreFrameworksReady() override { return ready; }
    bool SendEvent(const std::string& eventName) override {
        sent.push_back(eventName);
        if (eventName == failOn) throw std::runtime_error("send failed");
        return true;
    }
};

class CustomEventLibFixture : public StoreFixture {
protected:
    using Lib = Tarrow::CustomEvents::CustomEventLib;

    CustomEventLibFixture() {
        Platform::Sdk::SdkRecorder::Instance().Clear();
        Tarrow::DateTime::SetUtcClock([this] { return now; });
    }
    ~CustomEventLibFixture() override { Tarrow::DateTime::SetUtcClock({}); }

    static Tarrow::DateTime Utc(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        return Tarrow::DateTime::FromCivil(year, month, day, hour, minute, second, Tarrow::DateTimeKind::Utc);
    }

    // Rules as the remote configuration would hold them.
    void RulesAre(const std::string& json) {
        remoteConfig.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
            {std::string(Lib::RemoteConfigKey), json}});
    }

    Lib& StartModule() {
        Lib* lib = Lib::CreateInstance();
        lib->Initialize(&remoteConfig, std::make_shared<Tarrow::CustomEventsDataProvider>(), &frameworks, hub);
        return *lib;
    }

    // A new launch: the store flushed, the world and the module made afresh.
    Lib& Relaunch() {
        Tarrow::DataCache::Storage().Save();
        EndWorld();
        Restart();
        StartWorld();
        return StartModule();
    }

    static std::string StoredText() { return Tarrow::DataCache::LoadString(Lib::DataId).value_or(""); }

    bool Logged(const std::string& part) {
        for (auto& entry : log_.Take()) messages.push_back(entry.Message);
        for (const auto& message : messages)
            if (message.find(part) != std::string::npos) return true;
        return false;
    }

    Tarrow::DateTime now = Utc(2026, 3, 4, 10);
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    FrameworksFake frameworks;
    Tarrow::EventManager hub;
    std::vector<std::string> messages;
};
