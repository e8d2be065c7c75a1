#pragma once
// The library's start-up on a manual clock: a fresh data folder with the preference store and keyed
// store, the Firebase stand-ins reset and timed on the test's clock, a default device, a declination and
// built-in defaults the test sets. The debug-device gate is made by the test (MakeGate).

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Logging/IDebugDeviceGate.h"
#include "Tarrow/Logging/InMemoryPreferenceStore.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMediation.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaults.h"
#include "platform/DeviceProfile.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/sdk/FirebaseApp.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/FirebaseInstallations.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "platform/sdk/SdkRecorder.h"

class StartupFixture : public StoreFixture {
protected:
    StartupFixture() {
        using namespace Platform::Sdk;
        ResetAnalytics();
        SdkRecorder::Instance().Clear();
        FirebaseApp::Instance().Reset();
        Installations().Reset();
        Installations().SetDataFolder(folders_.DataPath());
        RemoteConfig().Reset();
        RemoteConfig().SetDataFolder(folders_.DataPath());
        RemoteConfig().SetTiming([this] { return clock_->Now(); },
                                 [this](std::chrono::nanoseconds delay, std::function<void()> work) {
                                     world_->PostAfter(delay, std::move(work));
                                 });
        prefs_ = std::make_shared<Tarrow::InMemoryPreferenceStore>();
        Tarrow::ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(prefs_);
        device_ = std::make_shared<Platform::DeviceProfile>();
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(device_);
        // The Java side answers from this device (installed apps among others).
        android_ = std::make_unique<Platform::Android::DesktopAndroid>(device_);
        // The ad library answers on the test's clock; its due callbacks go out at each frame's events step.
        android_->AdMediation().SetClock([this] { return clock_->Now(); });
        world_->SetHook(Engine::FrameHook::Events, [this] { android_->AdMediation().ReleaseDue(); });
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(
            std::make_shared<Platform::DataFolders>(folders_));
        declination_ =
            &World().CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
        declination_->Android.NotificationTitle.LocalizationId = "app_name";
        defaults_ = std::make_unique<Tarrow::Modules::RemoteConfigSystem::RemoteConfigDefaults>();
        defaults_->OnEnable();
    }
    ~StartupFixture() override {
        // The modules, the ad module's units among them, go while the services they use are still set.
        android_->CallbackThread().WaitIdle();
        EndWorld();
        Tarrow::Modules::Advertisement::Mediation::Implementation::Clients::QVAdmobMediation::Release();
        ResetAnalytics();
        Tarrow::ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::IDebugDeviceGate>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::DebugMenu::DebugMenuRemoteConfig>::SetInstance(nullptr);
        Platform::Sdk::FirebaseApp::Instance().Reset();
        Installations().Reset();
        RemoteConfig().Reset();
    }

    // The analytics facade and its SDKs as a new process finds them.
    static void ResetAnalytics() {
        Tarrow::Analytics::ResetForTests();
        Tarrow::AnalyticsSystem::Data::ResetForTests();
        Platform::Sdk::Facebook::Instance().Reset();
        Platform::Sdk::AppsFlyer::Instance().Reset();
    }

    static Platform::Sdk::FirebaseRemoteConfig& RemoteConfig() {
        return Platform::Sdk::FirebaseRemoteConfig::Instance();
    }
    static Platform::Sdk::FirebaseInstallations& Installations() {
        return Platform::Sdk::FirebaseInstallations::Instance();
    }

    // A gate as the start-up hook makes it, reading the stored switch now.
    static Tarrow::DebugMenu::DebugMenuRemoteConfig& MakeGate(bool developmentBuild) {
        Tarrow::DebugMenu::DebugMenuRemoteConfig::Initialize(developmentBuild);
        return *Tarrow::DebugMenu::DebugMenuRemoteConfig::Instance();
    }
    void InstallCompanionApp() { device_->InstalledPackages.push_back("com.tarrow.android.testapp"); }

    void ServerHolds(const std::string& json) {
        ASSERT_TRUE(Platform::Files::WriteText(
            Platform::Files::Join(folders_.DataPath(), Platform::Sdk::FirebaseRemoteConfig::kServerFileName),
            json));
    }

    // Frames of `seconds` until the condition holds; false when it still fails after `maxFrames`.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 200, double seconds = 0.1) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frame(seconds);
        }
        return condition();
    }

    // Captured messages, oldest first.
    std::vector<std::string> Messages() {
        for (auto& entry : log_.Take()) messages_.push_back(entry.Message);
        return messages_;
    }
    bool Logged(const std::string& text) {
        auto all = Messages();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    bool LoggedContaining(const std::string& part) {
        auto all = Messages();
        return std::any_of(all.begin(), all.end(),
                           [&](const auto& m) { return m.find(part) != std::string::npos; });
    }
    // Index of the first message containing `part`, -1 when none.
    int IndexOf(const std::string& part) {
        auto all = Messages();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    std::shared_ptr<Tarrow::InMemoryPreferenceStore> prefs_;
    std::shared_ptr<Platform::DeviceProfile> device_;
    Engine::Handle<Tarrow::AppDeclinationManager> declination_;
    std::unique_ptr<Tarrow::Modules::RemoteConfigSystem::RemoteConfigDefaults> defaults_;
    std::vector<std::string> messages_;
    std::unique_ptr<Platform::Android::DesktopAndroid> android_;
};
