/*
 * Records each SDK call and, for startSDK and attributeAndOpenStore, hands Answer a continuation
 * that calls the listener. initSDK registers that listener and has to come first, because Deliver
 * drops an answer whose listener isn't the registered one. The listener, the report settings and
 * the first-start flag share mutex_. It isn't recursive, so methods release it before calling
 * another one that locks.
 */
#include "AppsFlyer.h"

#include <cstdint>

#include "platform/Files.h"
#include "platform/MainThreadQueue.h"

namespace Platform::Sdk {

namespace {

// Appends the map as alternating keys and values in key order: {"win"} with level=3 becomes "win",
// "level", "3". An absent map adds nothing, just as an empty one does.
std::vector<SdkValue> WithMap(std::vector<SdkValue> arguments, const std::optional<AppsFlyer::ValueMap>& values) {
    if (values)
        for (const auto& [key, value] : *values) {
            arguments.emplace_back(key);
            arguments.emplace_back(value);
        }
    return arguments;
}

std::string OrganicReport(bool firstLaunch) {
    return std::string(R"({"af_status":"Organic","af_message":"organic install","is_first_launch":)") +
           (firstLaunch ? "true" : "false") + "}";
}

}  // namespace

AppsFlyer::AppsFlyer() : SdkStandIn("appsflyer") {}

AppsFlyer& AppsFlyer::Instance() {
    static AppsFlyer appsFlyer;
    return appsFlyer;
}

void AppsFlyer::SetDataFolder(std::string dataFolder) {
    std::lock_guard lock(mutex_);
    dataFolder_ = std::move(dataFolder);
}

template <class Call>
void AppsFlyer::Deliver(const AppsFlyerListener* listener, Call call) {
    std::lock_guard lock(mutex_);
    // The pointer is compared before it is used, so a listener cleared while its answer was
    // waiting is never touched. The lock stays held during the callback, which makes ClearListener
    // on another thread wait for it to end; the callback itself must not call methods that take
    // mutex_, such as startSDK.
    if (listener && listener_ == listener) call(*listener_);
}

void AppsFlyer::initSDK(std::string_view devKey, const std::optional<std::string>& appId,
                        AppsFlyerListener* listener) {
    RecordCall("initSDK", {std::string(devKey), appId.value_or(std::string())});
    std::lock_guard lock(mutex_);
    listener_ = listener;
}

// Picks the first source available: the text set by SetConversionData, then the report file, then
// an organic report. The first two return before the marker is looked at, so they don't use up the
// first launch.
std::string AppsFlyer::ConversionReport() {
    std::lock_guard lock(mutex_);
    if (conversionData_) return *conversionData_;
    if (dataFolder_.empty()) return OrganicReport(true);
    const std::string folder = Files::Join(dataFolder_, "sdk");
    if (auto text = Files::ReadText(Files::Join(folder, kConversionFileName), kMaxReportBytes)) return *text;
    // The SDK reports the first launch once per installation.
    const std::string marker = Files::Join(folder, kInstalledMarkerName);
    // The flag backs up the marker: even if the file could not be written, a second start in this
    // process isn't reported as first.
    const bool first = !Files::Exists(marker) && !firstStartTaken_;
    if (first) {
        Files::CreateDirectories(folder);
        Files::WriteText(marker, "installed");
        firstStartTaken_ = true;
    }
    return OrganicReport(first);
}

void AppsFlyer::startSDK() {
    RecordCall("startSDK", {});
    AppsFlyerListener* listener = nullptr;
    {
        std::lock_guard lock(mutex_);
        listener = listener_;
    }
    // The report is built here, not when the answer arrives, so a later SetConversionData doesn't
    // affect it and the marker is written even if the answer is scripted to fail. The lock above
    // must be released by now, since ConversionReport takes it.
    Answer("startSDK", [this, listener, report = ConversionReport()](bool succeeded) {
        Deliver(listener, [&](AppsFlyerListener& target) {
            if (succeeded)
                target.onConversionDataSuccess(report);
            else
                target.onConversionDataFail("scripted failure");
        });
    });
}

void AppsFlyer::setIsDebug(bool debug) {
    RecordCall("setIsDebug", {std::int64_t{debug}});
}

void AppsFlyer::anonymizeUser(bool anonymize) {
    RecordCall("anonymizeUser", {std::int64_t{anonymize}});
}

void AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(int seconds) {
    RecordCall("waitForATTUserAuthorizationWithTimeoutInterval", {std::int64_t{seconds}});
}

void AppsFlyer::sendEvent(std::string_view name, const ValueMap& values) {
    RecordCall("sendEvent", WithMap({std::string(name)}, values));
}

void AppsFlyer::recordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                             const std::optional<ValueMap>& parameters) {
    RecordCall("recordCrossPromoteImpression", WithMap({std::string(appId), std::string(campaign)}, parameters));
}

void AppsFlyer::attributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                      const std::optional<ValueMap>& parameters, AppsFlyerListener* listener) {
    RecordCall("attributeAndOpenStore", WithMap({std::string(appId), std::string(campaign)}, parameters));
    const std::string link = "https://app.appsflyer.com/" + std::string(appId) + "?pid=af_app_invites&c=" +
                             std::string(campaign);
    Answer("attributeAndOpenStore", [this, listener, link](bool succeeded) {
        Deliver(listener, [&](AppsFlyerListener& target) {
            // A failed answer reaches the listener with no callback at all.
            if (succeeded) target.onOpenStoreLinkGenerated(link);
        });
    });
}

void AppsFlyer::ClearListener(const AppsFlyerListener* listener) {
    std::lock_guard lock(mutex_);
    // Only the registered listener is cleared, so an old one going away can't unregister its
    // successor.
    if (listener_ == listener) listener_ = nullptr;
}

void AppsFlyer::SetConversionData(std::optional<std::string> json) {
    std::lock_guard lock(mutex_);
    conversionData_ = std::move(json);
}

// The data folder and a marker already written there stay, so the next start in that folder still
// isn't a first launch.
void AppsFlyer::Reset() {
    ResetScripts();
    std::lock_guard lock(mutex_);
    listener_ = nullptr;
    conversionData_.reset();
    firstStartTaken_ = false;
}

}  // namespace Platform::Sdk
