/*
 * Plays an in-app update from a script: SetDataFolder loads it into update_, and the information
 * request, the update flow and the completion each take their outcome from there at the time of
 * the call. Operations are handed out unsettled and settled later by the callback given to Answer,
 * while a started update follows the clock in now_ by itself. The script therefore has to be
 * loaded before the call it should affect. update_, now_ and installs_ are used without a lock
 * here.
 */
#include "platform/sdk/PlayInAppUpdates.h"

#include <cmath>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/LogSink.h"

namespace Platform::Sdk {

namespace {

// The longest download a script may ask for: a day.
constexpr double kMaxDownloadSeconds = 86'400;

// A member that is not a string throws from get, and a name that named does not know throws here;
// SetDataFolder catches both.
template <class E>
E NamedOrThrow(const nlohmann::ordered_json& json, std::optional<E> (*named)(std::string_view), const char* member) {
    const auto value = named(json.at(member).get<std::string>());
    if (!value) throw std::runtime_error(std::string("unknown ") + member);
    return *value;
}

}  // namespace

PlayInAppUpdates::PlayInAppUpdates() : SdkStandIn("play_in_app_updates") {}

PlayInAppUpdates& PlayInAppUpdates::Instance() {
    static PlayInAppUpdates instance;
    return instance;
}

std::shared_ptr<PlayInAppUpdates::InfoOperation> PlayInAppUpdates::RequestAppUpdateInfo() {
    RecordCall("RequestAppUpdateInfo", {});
    auto operation = std::make_shared<InfoOperation>();
    // The closure copies the script, so a later SetDataFolder or Reset does not change this
    // answer, and it shares the operation, which lives on even if the caller drops it.
    Answer("RequestAppUpdateInfo", [operation, update = update_](bool succeeded) {
        // A failed answer beats the scripted InfoError, and an InfoError of "NoError" counts as
        // none.
        if (!succeeded)
            operation->Fail(AppUpdateErrorCode::ErrorInternalError);
        else if (update.InfoError && *update.InfoError != AppUpdateErrorCode::NoError)
            operation->Fail(*update.InfoError);
        else
            operation->Succeed(update.Info);
    });
    return operation;
}

std::shared_ptr<PlayAppUpdateRequest> PlayInAppUpdates::StartUpdate(const AppUpdateInfo& info, AppUpdateType type,
                                                                   bool allowAssetPackDeletion) {
    RecordCall("StartUpdate", {std::int64_t{info.AvailableVersionCode}, std::int64_t{static_cast<std::int32_t>(type)},
                               std::int64_t{allowAssetPackDeletion ? 1 : 0}});
    // The course comes from the script, not from info, whose version code is only recorded. The
    // request gets its own copies, so later script changes leave it alone.
    return std::make_shared<PlayAppUpdateRequest>(type, update_.DownloadSeconds, update_.DownloadOutcome, now_);
}

std::shared_ptr<PlayInAppUpdates::CompleteOperation> PlayInAppUpdates::CompleteUpdate() {
    RecordCall("CompleteUpdate", {});
    auto operation = std::make_shared<CompleteOperation>();
    // In this case the operation is returned without ever being settled, so a caller must not wait
    // for it.
    if (!update_.CompleteError || *update_.CompleteError == AppUpdateErrorCode::NoError) {
        // Installed: on a phone the app restarts and the operation never comes back.
        ++installs_;
        return operation;
    }
    // The flag is ignored because either way the operation ends with the scripted error.
    Answer("CompleteUpdate", [operation, error = *update_.CompleteError](bool) { operation->Fail(error); });
    return operation;
}

PlayInAppUpdates::ScriptedUpdate PlayInAppUpdates::ParseScript(std::string_view text) {
    const auto json = JsonText::Parse(text);
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    // Members left out keep their defaults, so {} is a valid script.
    ScriptedUpdate update;
    if (json.contains("Availability"))
        update.Info.Availability = NamedOrThrow(json, &UpdateAvailabilityNamed, "Availability");
    if (json.contains("VersionCode")) update.Info.AvailableVersionCode = json.at("VersionCode").get<std::int32_t>();
    if (json.contains("Priority")) update.Info.UpdatePriority = json.at("Priority").get<std::int32_t>();
    if (json.contains("InfoError")) update.InfoError = NamedOrThrow(json, &AppUpdateErrorCodeNamed, "InfoError");
    if (json.contains("DownloadSeconds")) {
        const double seconds = json.at("DownloadSeconds").get<double>();
        // Both ends are allowed: 0 and 86400 pass, -1 and 86401 throw.
        if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxDownloadSeconds)
            throw std::runtime_error("DownloadSeconds out of range");
        update.DownloadSeconds = seconds;
    }
    if (json.contains("DownloadOutcome")) {
        update.DownloadOutcome = NamedOrThrow(json, &AppUpdateStatusNamed, "DownloadOutcome");
        // Installed is refused because PlayAppUpdateRequest derives it from Downloaded for an
        // immediate flow.
        if (update.DownloadOutcome != AppUpdateStatus::Downloaded && update.DownloadOutcome != AppUpdateStatus::Failed &&
            update.DownloadOutcome != AppUpdateStatus::Canceled)
            throw std::runtime_error("DownloadOutcome must be Downloaded, Failed or Canceled");
    }
    if (json.contains("CompleteError"))
        update.CompleteError = NamedOrThrow(json, &AppUpdateErrorCodeNamed, "CompleteError");
    return update;
}

void PlayInAppUpdates::SetDataFolder(const std::string& dataFolder) {
    // Cleared first, so that no script from an earlier folder survives when the new one has no
    // file or a bad one.
    update_ = {};
    if (dataFolder.empty()) return;
    const std::string path = Files::Join(dataFolder, kFileName);
    const auto text = Files::ReadText(path, kMaxFileBytes);
    if (!text) return;
    try {
        // Assigned only after the whole text has parsed; a throw half way leaves the defaults, not
        // a partly filled script.
        update_ = ParseScript(*text);
    } catch (const std::exception& e) {
        LogSink::Instance().Error("PlayInAppUpdates: " + path + " is unreadable, no update is available: " + e.what());
    }
}

void PlayInAppUpdates::Reset() {
    ResetScripts();
    // The script is not read again here: SetDataFolder has to be called anew, and the clock set
    // again. Updates already started keep their own clock.
    update_ = {};
    now_ = nullptr;
    installs_ = 0;
}

}  // namespace Platform::Sdk
