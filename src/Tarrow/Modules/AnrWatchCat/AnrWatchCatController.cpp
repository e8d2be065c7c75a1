/*
 * Keeps one controller whose watchdog follows a remote record: Initialize subscribes and applies
 * the record once, and each later config-ready event applies it again. The held Java class doubles
 * as the running flag, so it is set after the start calls and cleared after the exit call. TestAnr
 * depends on that flag as well.
 */
#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatController.h"

#include <exception>
#include <thread>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Time/DateTime.h"
#include "platform/DataFolders.h"

namespace Tarrow::Modules::AnrWatchCat {

namespace {

std::shared_ptr<AnrWatchCatController>& Slot() {
    static std::shared_ptr<AnrWatchCatController> instance;
    return instance;
}

}  // namespace

AnrWatchCatController& AnrWatchCatController::Instance() {
    if (!Slot()) Slot() = std::make_shared<AnrWatchCatController>();
    return *Slot();
}

void AnrWatchCatController::ResetForTests() {
    Slot().reset();
}

// The current tick count is part of the name and the result is not kept, so calls at different
// ticks give different paths.
std::string AnrWatchCatController::FilePath() {
    const auto& folders = ServiceLocator<Platform::DataFolders>::Instance();
    const std::string folder = folders ? folders->DataPath() : Platform::DataFolders::FromEnvironment().DataPath();
    return folder + "/nr_" + std::to_string(DateTime::UtcNow().Ticks()) + ".dat";
}

void AnrWatchCatController::Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfig) {
    _remoteConfig = remoteConfig;
    if (_remoteConfig) {
        // Weak, so the subscription does not keep a replaced controller alive. It is taken from
        // the slot, so it refers to this object only when Initialize is called on the one Instance
        // returns.
        std::weak_ptr<AnrWatchCatController> self = Slot();
        _remoteConfig->OnConfigReady().Subscribe(Delegate<void()>(this, "ApplyRemoteConfig", [self] {
            auto controller = self.lock();
            if (!controller) return;
            try {
                controller->ApplyRemoteConfig();
            } catch (const std::exception& error) {
                Debug::LogError(std::string("AnrWatchCatController: ") + AnrWatchCatConfig +
                                " is not a valid record: " + error.what());
            }
        }));
    }
    ApplyRemoteConfig();
}

void AnrWatchCatController::ApplyRemoteConfig() {
    const std::string path = FilePath();
    if (!_remoteConfig) return;
    const auto text = _remoteConfig->GetValueString(AnrWatchCatConfig);
    // An absent or empty value leaves the previous settings and a running watchdog as they are.
    if (!text || text->empty()) return;
    // Parsing comes before any assignment or Java call, so a throw leaves the old record and the
    // watchdog untouched.
    _data = DataCache::Deserialize<AnrWatchCatData>(*text);
    Debug::SetDefinitiveBreadcrumbValue(_data.EnableBreadcrumbs);
    if (_data.ShouldInitialize) {
        // New settings are kept in _data but do not reach a running watchdog; they are passed on
        // only after it has been stopped and started again.
        if (IsRunning()) return;
        Platform::Android::AndroidJavaClass watchdog(JavaClassName);
        watchdog.CallStatic("initAnr", _data.TimeoutCheckDuration, _data.CheckInterval, FixedThirdArgument,
                            _data.MaxCallstackDepth, _data.RestartCount, _data.RestartCount, path, FixedLastArgument);
        watchdog.CallStatic("enable", _data.WatchdogMode);
        // Stored only once both calls have returned; if one throws, IsRunning stays false and the
        // next apply tries again.
        _anrWatchCatJClass = std::move(watchdog);
    } else if (IsRunning()) {
        _anrWatchCatJClass->CallStatic("exit");
        _anrWatchCatJClass.reset();
    }
}

void AnrWatchCatController::TestAnr() {
    if (!IsRunning()) return;
    _anrWatchCatJClass->CallStatic("createANR");
    for (int i = 0; i < TestAnrSleeps; ++i) {
        if (sleeper_)
            sleeper_(TestAnrSleep);
        else
            std::this_thread::sleep_for(TestAnrSleep);
    }
}

}  // namespace Tarrow::Modules::AnrWatchCat
