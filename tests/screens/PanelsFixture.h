#pragma once
// The game scene as the app builds it, with the panels around it and the back-key stack, pressed through
// the UI event system at the buttons' screen positions. Ads come from the ad module over scripted units,
// once a test starts it.
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "RenderedTableFixture.h"
#include "AdBans.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "ScriptedAdsModule.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "engine/Text/Font.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "platform/android/DesktopAndroid.h"
#include "screens/TablePanels.h"
#include "ui_toolkit/EscButton/EscButton.h"

class PanelsFixture : public RenderedTableFixture {
protected:
    PanelsFixture() {
        namespace Loc = Quorvin::Localization::Core;
        Loc::LocalizationController::SetPlatform(
            std::make_shared<Platform::PreferenceStore>(root_ / "localization.sqlite3"),
            Platform::DeviceLanguage::English, "Hearts");
        // The app's own texts, as it loads them.
        auto settings = Loc::LocalizationSettings::Load(std::string(HEARTS_ASSETS_DIR) + "/config/LocalizationSettings.json",
                                                        std::string(HEARTS_ASSETS_DIR) + "/localization");
        Loc::LocalizationController::RegisterSettings(settings);
        Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager::Reset();
        android = std::make_unique<Platform::Android::DesktopAndroid>(std::make_shared<Platform::DeviceProfile>(device));
    }
    ~PanelsFixture() override {
        world_.reset();
        Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager::Reset();
        Quorvin::Localization::Core::LocalizationController::Reset();
        // The ad module's start reaches the device through the facade's class handle, kept per process.
        Tarrow::NativeAndroid::ReleaseNativeClass();
        android.reset();
    }

    // The undo spotlight stays off unless a test asks for it.
    void OpenPanels(bool undoTutorial = false) {
        OpenScene();
        Hearts::GameData::Instance()->Config.EnableUndoTutorial = undoTutorial;
    }

    // The ad module over scripted units, Ready; `adsConfig` is its remote "AdsConfig" (by default no
    // moment draws an interstitial). The test fails at once without it.
    FakeAdsMediation& StartAds(const std::string& adsConfig = ScriptedAdsModule::NoInterstitials) {
        adMediation = adsModule.Start(World(), adsConfig, [this] { Frame(FrameTime); });
        if (!adMediation) throw std::runtime_error("the ad module did not set up");
        return *adMediation;
    }
    static bool Blocked() { return ScriptedAdsModule::Blocked(); }

    UiToolkit::EscButton& Esc() { return *UiToolkit::EscButton::Instance(); }
    bool Paused() { return Hearts::GameTasks::Instance()->IsPaused(); }
    size_t Bans() { return AdBanCount(Tarrow::QVAdType::Banner); }

    // As the back end reports it: inside the next frame, before the per-frame updates.
    void BackKey() {
        World().PostAfter(std::chrono::nanoseconds{0}, [this] { Input().BackKeyPressed(); });
        Frame(FrameTime);
        Frame(FrameTime);
    }
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += FrameTime) Frame(FrameTime);
    }
    // Until the table's queue is done; a panel that pauses the queue would hold it for good, so then only
    // until the panels' own motions have ended.
    void Settle() {
        for (int i = 0; i < 20000 && Busy(); ++i) {
            if (Paused()) return Wait(5);
            Frame(FrameTime);
        }
    }

    // The Java side the app talks to: device sizes in dp and the activity.
    std::unique_ptr<Platform::Android::DesktopAndroid> android;
    ScriptedAdsModule adsModule;
    FakeAdsMediation* adMediation = nullptr;
};
