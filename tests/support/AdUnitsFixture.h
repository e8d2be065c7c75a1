#pragma once
// The ad units over the Java stand-in: AdsFixture's world and library, plus what the units report to: a
// fresh keyed store, the analytics bus over the SDK stand-ins, and the device profile as the platform
// facade's. The date-time clock follows the manual clock, so the units' load times move with frames.
// The hub's counters are process-wide: tests compare them before and after.

#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "RemoteConfigSystemFake.h"
#include "TempFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "Tarrow/Time/DateTime.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/AppsFlyerAdRevenue.h"
#include "platform/sdk/FirebaseAnalytics.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/SdkRecorder.h"

class AdUnitsFixture : public AdsFixture {
protected:
    using Sender = Tarrow::Modules::Advertisement::Revenue::PaidEventsSender;

    AdUnitsFixture() : folders_(Platform::DataFolders::UnderRoot(root_.Path())) {
        Platform::Files::CreateDirectories(folders_.DataPath());
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(std::make_shared<Platform::DataFolders>(folders_));
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(folders_.PreferencesPath()));
        Tarrow::DataCache::SetStorage(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
        profile->Density = 2;
        const auto start = Tarrow::DateTime::FromCivil(2026, 12, 28, 12, 0, 0, Tarrow::DateTimeKind::Utc);
        Tarrow::DateTime::SetUtcClock([start, clock = clock] { return start.AddSeconds(std::chrono::duration<double>(clock->Now()).count()); });
        ResetAnalytics();
        facebook = Tarrow::Modules::Facebook::FacebookManager::CreateInstance();
        Tarrow::Analytics::Initialize(&remote, facebook);
        Platform::Sdk::SdkRecorder::Instance().Clear();
    }
    ~AdUnitsFixture() override {
        android.CallbackThread().WaitIdle();
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        ResetAnalytics();
        Tarrow::NativeAndroid::ReleaseNativeClass();
        Tarrow::DateTime::SetUtcClock(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        Tarrow::DataCache::SetStorage(nullptr);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    }

    static void ResetAnalytics() {
        Tarrow::Analytics::ResetForTests();
        Tarrow::AnalyticsSystem::Data::ResetForTests();
        Platform::Sdk::Facebook::Instance().Reset();
        Platform::Sdk::AppsFlyer::Instance().Reset();
        Platform::Sdk::AppsFlyerAdRevenue::Instance().ResetScripts();
        Platform::Sdk::FirebaseAnalytics::Instance().ResetScripts();
        Platform::Sdk::SdkRecorder::Instance().Clear();
    }

    // Frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 0.1) {
        for (double passed = 0; passed < seconds - 1e-9; passed += step) Frame(step);
    }

    // "type event" of every ad analytics event since the last call.
    std::vector<std::string> AdAnalytics() {
        std::vector<std::string> events;
        const auto calls = Platform::Sdk::SdkRecorder::Instance().Calls("firebase_analytics", "LogEvent");
        for (size_t i = adCallsSeen_; i < calls.size(); ++i) {
            const auto& args = calls[i].Arguments;
            if (args.size() >= 5 && std::get<std::string>(args[0]) == "qv_ads")
                events.push_back(std::get<std::string>(args[2]) + " " + std::get<std::string>(args[4]));
        }
        adCallsSeen_ = calls.size();
        return events;
    }

    // One SDK's calls of a method since the recorder was cleared: the arguments joined by blanks, integers
    // as #n and doubles as ~x.
    static std::vector<std::string> SdkCalls(std::string_view sdk, std::string_view method) {
        std::vector<std::string> calls;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls(sdk, method)) {
            std::string text;
            for (const auto& argument : call.Arguments) {
                if (!text.empty()) text += ' ';
                if (const auto* value = std::get_if<std::string>(&argument))
                    text += *value;
                else if (const auto* number = std::get_if<std::int64_t>(&argument))
                    text += '#' + std::to_string(*number);
                else
                    text += '~' + Tarrow::TextFormat::Format("{0}", std::get<double>(argument));
            }
            calls.push_back(text);
        }
        return calls;
    }
    // The Firebase events of that name.
    static std::vector<std::string> FirebaseEvents(std::string_view name) {
        std::vector<std::string> events;
        for (auto& call : SdkCalls("firebase_analytics", "LogEvent"))
            if (call.rfind(std::string(name) + ' ', 0) == 0 || call == name) events.push_back(call);
        return events;
    }

    // Calls of one Java member since the last ClearJournal.
    static size_t JavaCalls(const char* className, const char* member) {
        return Platform::Android::AndroidBridge::Instance().CallsTo(className, member).size();
    }

    static Tarrow::EventManager& Hub() { return Tarrow::EventManager::Instance(); }

    TempFolder root_;
    Platform::DataFolders folders_;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    Tarrow::Modules::Facebook::FacebookManager* facebook = nullptr;
    std::shared_ptr<Sender> sender = std::make_shared<Sender>(nullptr);
    size_t adCallsSeen_ = 0;
};
