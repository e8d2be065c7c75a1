/*
 * Turns the remote record into one update check and decides when its answer may start a flow.
 * ApplyRemoteConfig builds the strategy and the platform, subscribes to the platform and starts
 * the check. The answer arrives in OnCheckIfUpdateAvailable, which stores the version with the
 * date of its first sighting and asks the strategy whether a step is due after that many days. A
 * finished download is queued as a distraction whose action installs it. The stored data is wiped
 * when no update is found, when a higher version appears and when an update is applied.
 */
#include "Tarrow/Modules/InAppUpdates/InAppUpdateController.h"

#include <cmath>
#include <exception>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateConfigData.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateImplFactory.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateStrategy.h"
#include "Tarrow/Modules/InAppUpdates/SystemDateTimeProvider.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"

namespace Tarrow::Modules::InAppUpdates {

namespace {

constexpr double kSecondsPerDay = 86'400;

// Brings both ends of a day count to UTC. Only a Local time is converted; any other kind keeps its
// ticks and is just marked as UTC, so an unspecified time is taken to be UTC already.
DateTime Utc(const DateTime& time) {
    return time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : DateTime(time.Ticks(), DateTimeKind::Utc);
}

}  // namespace

InAppUpdateController::InAppUpdateController()
    : _timeProvider(std::make_shared<SystemDateTimeProvider>()), platformFactory_(&InAppUpdateImplFactory::CreateImplementation) {}

void InAppUpdateController::Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfig) {
    _remoteConfig = remoteConfig;
    // The remote configuration may go first at the end: the listener outlives this module harmlessly.
    if (_remoteConfig)
        _remoteConfig->OnConfigReady().Subscribe(Delegate<void()>(this, "ApplyRemoteConfig", [this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) ApplyRemoteConfig();
        }));
    // Values that are already there take effect now. If the record is still absent the module
    // becomes Disabled, and the config-ready event gives it another chance.
    ApplyRemoteConfig();
}

void InAppUpdateController::DisableModule() {
    SetStatus(ModuleStatus::Disabled);
}

void InAppUpdateController::ApplyRemoteConfig() {
    std::optional<InAppUpdateConfigData> config;
    try {
        if (_remoteConfig) config = _remoteConfig->GetValue<InAppUpdateConfigData>(RemoteConfigKey);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("InAppUpdateController: ") + RemoteConfigKey + " is not a valid record: " + e.what());
        DisableModule();
        return;
    }
    if (!config || !config->ShouldInitialize) {
        DisableModule();
        return;
    }
    // The config-ready event can come again while the module runs. Going on would replace a
    // platform that may be in the middle of a download and start a second check.
    if (Status() == ModuleStatus::Ready) return;
    // The callbacks work on the controller's own prefs_ through this, so the strategy must not be
    // used after the controller is gone.
    _inAppUpdateStrategy = std::make_shared<InAppUpdateStrategy>(
        [this](const std::string& key) { return prefs_.GetInt(key); },
        [this](const std::string& key, int value) { prefs_.SetInt(key, value); },
        [this](const std::string& key) { return prefs_.HasKey(key); },
        [this](const std::string& key) { prefs_.DeleteKey(key); }, config->Ladder());
    _inAppUpdateStrategy->SetupData();
    // A platform is left over when the module was Ready, then Disabled, and is now switched on
    // again. Its routines may still be running, and without this their events would reach the
    // controller next to those of the new platform.
    if (_platform) Unsubscribe(*_platform);
    _platform = platformFactory_(*this);
    // Subscribing comes before the check, so its answer cannot be raised while nobody listens.
    Subscribe(*_platform);
    _platform->CheckForUpdate();
    SetStatus(ModuleStatus::Ready);
}

void InAppUpdateController::Subscribe(IPlatform& platform) {
    platform.OnUpdateApplied().Subscribe(Delegate<void()>(this, "OnUpdateApplied", [this] { OnUpdateApplied(); }));
    platform.OnCheckIfUpdateAvailable().Subscribe(Delegate<void(bool, int)>(
        this, "OnCheckIfUpdateAvailable", [this](bool available, int version) { OnCheckIfUpdateAvailable(available, version); }));
    platform.OnUpdateDownloaded().Subscribe(
        Delegate<void(UpdateState)>(this, "OnUpdateDownloaded", [this](UpdateState state) { OnUpdateDownloaded(state); }));
}

// A delegate is matched by its owner and name, so empty bodies are enough here. The names must
// stay the same as in Subscribe, or the old listeners remain attached.
void InAppUpdateController::Unsubscribe(IPlatform& platform) {
    platform.OnUpdateApplied().Unsubscribe(Delegate<void()>(this, "OnUpdateApplied", [] {}));
    platform.OnCheckIfUpdateAvailable().Unsubscribe(Delegate<void(bool, int)>(this, "OnCheckIfUpdateAvailable", [](bool, int) {}));
    platform.OnUpdateDownloaded().Unsubscribe(Delegate<void(UpdateState)>(this, "OnUpdateDownloaded", [](UpdateState) {}));
}

void InAppUpdateController::OnDestroy() {
    if (queued_) EventManager::Instance().DequeueDistraction(DistractionAction());
    if (_platform) Unsubscribe(*_platform);
    // Expires the weak pointer held by the config-ready listener, which stays subscribed but then
    // does nothing.
    alive_.reset();
}

UserDistractionsHandler::DistractionAction InAppUpdateController::DistractionAction() const {
    // Named after the platform's operation the queue runs; the platform is read at run time, so a
    // platform built again later is the one that installs.
    return UserDistractionsHandler::DistractionAction(this, "TryCompletePendingUpdate", [this] {
        return _platform && _platform->TryCompletePendingUpdate();
    });
}

void InAppUpdateController::OnCheckIfUpdateAvailable(bool isAvailable, int newVersion) {
    if (!isAvailable) {
        DeleteData();
        return;
    }
    const auto last = LastCheckedVersion();
    // With 10 stored and 12 found, the old date and ladder progress go, SaveData writes 12 with
    // the current time, and the count restarts at day 0. With 12 stored and 12 found nothing is
    // deleted, so the count goes on from the first sighting.
    if (last && *last < newVersion) DeleteData();
    SaveData(newVersion);
    const double seconds = Utc(_timeProvider->Now()).SecondsSince(Utc(LastUpdateDetectedDate()));
    // Only full days count: 259,199 seconds give 2 and 259,200 give 3.
    const int days = static_cast<int>(std::trunc(seconds / kSecondsPerDay));
    if (_inAppUpdateStrategy && _inAppUpdateStrategy->TryShowPopup(days)) _platform->HandleAvailableUpdate();
}

void InAppUpdateController::OnUpdateDownloaded(UpdateState state) {
    if (state != UpdateState::Downloaded) return;
    auto& events = EventManager::Instance();
    // Removing an equal entry first keeps a single installation in the queue when the event is
    // raised more than once.
    events.DequeueDistraction(DistractionAction());
    events.EnqueueDistraction(DistractionAction(), DistractionPriority);
    queued_ = true;
}

void InAppUpdateController::OnUpdateApplied() {
    DeleteData();
}

void InAppUpdateController::SaveData(int newLastCheckedVersion) {
    prefs_.SetInt(LastCheckedVersionKey, newLastCheckedVersion);
    // The date is written only when missing, since it marks the first sighting; refreshing it on
    // each check would hold the day count at 0.
    if (!prefs_.HasKey(LastUpdateDetectedDateKey))
        prefs_.SetString(LastUpdateDetectedDateKey, Utc(_timeProvider->Now()).ToIsoString());
    prefs_.Save();
}

void InAppUpdateController::DeleteData() {
    prefs_.DeleteKey(LastUpdateDetectedDateKey);
    prefs_.DeleteKey(LastCheckedVersionKey);
    // The strategy is null until a valid, enabled configuration has been applied, but the two keys
    // above can be deleted without it.
    if (_inAppUpdateStrategy) _inAppUpdateStrategy->DeleteData();
    prefs_.Save();
}

void InAppUpdateController::SetupData() {
    if (_inAppUpdateStrategy) _inAppUpdateStrategy->SetupData();
}

std::optional<int> InAppUpdateController::LastCheckedVersion() const {
    // Tells a version never stored from a stored 0, which GetInt alone would not show.
    if (!prefs_.HasKey(LastCheckedVersionKey)) return std::nullopt;
    return prefs_.GetInt(LastCheckedVersionKey);
}

DateTime InAppUpdateController::LastUpdateDetectedDate() {
    const std::string text = prefs_.GetString(LastUpdateDetectedDateKey);
    if (text.empty()) return _timeProvider->Now();
    if (const auto parsed = DateTime::ParseIso(text)) return *parsed;
    // Left as it is, the text would fail every launch and this version would never be offered.
    Debug::LogError(std::string("InAppUpdateController: ") + LastUpdateDetectedDateKey + " \"" + text +
                    "\" is not a date; counting from now");
    const DateTime now = _timeProvider->Now();
    prefs_.SetString(LastUpdateDetectedDateKey, Utc(now).ToIsoString());
    prefs_.Save();
    return now;
}

}  // namespace Tarrow::Modules::InAppUpdates
