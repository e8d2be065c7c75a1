#pragma once
// Switches the outside ANR watchdog on and off from the remote value "AnrWatchCatConfig", passing its
// settings through, and decides from the same value whether the crash reporter keeps breadcrumbs for
// this run (and the next start). Everything runs on the main thread.

#include <chrono>
#include <memory>
#include <functional>
#include <optional>
#include <string>

#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatData.h"
#include "platform/android/AndroidJavaClass.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}

namespace Tarrow::Modules::AnrWatchCat {

class AnrWatchCatController {
public:
    static constexpr const char* AnrWatchCatConfig = "AnrWatchCatConfig";
    static constexpr const char* JavaClassName = "ANRWatchCat";
    // initAnr's fixed third and last arguments.
    static constexpr int FixedThirdArgument = 2;
    static constexpr const char* FixedLastArgument = "1";
    // TestAnr blocks the calling thread this many times this long.
    static constexpr int TestAnrSleeps = 60;
    static constexpr std::chrono::milliseconds TestAnrSleep{1000};

    using Sleeper = std::function<void(std::chrono::milliseconds)>;

    static AnrWatchCatController& Instance();
    // The next Instance starts afresh, stopped; the old one's subscription is left to do nothing.
    static void ResetForTests();

    // Keeps the service, follows its config-ready event and applies once at once; a value that does not
    // parse raises here (start-up logs it); on the event it is logged and nothing changes.
    void Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfig);
    void ApplyRemoteConfig();
    // Starts an ANR and blocks the caller for a minute; nothing while the watchdog is stopped.
    void TestAnr();

    bool IsRunning() const { return _anrWatchCatJClass.has_value(); }
    const AnrWatchCatData& Data() const { return _data; }
    // Tests sleep without time passing.
    void SetSleeper(Sleeper sleeper) { sleeper_ = std::move(sleeper); }

    static std::string FilePath();

    AnrWatchCatController() = default;

private:

    std::optional<Platform::Android::AndroidJavaClass> _anrWatchCatJClass;
    AnrWatchCatData _data;
    RemoteConfigSystem::IRemoteConfigSystem* _remoteConfig = nullptr;
    Sleeper sleeper_;
};

}  // namespace Tarrow::Modules::AnrWatchCat
