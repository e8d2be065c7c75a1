/*
 * Starts the attribution SDK with this module as its listener and passes on what the SDK reports.
 * A conversion report is parsed first; a first launch then goes through SendEvent to analytics,
 * and after that every readable report goes to the event manager's listeners. Failures on this
 * path are logged here instead of travelling back into the SDK. The remaining callbacks only log,
 * except the store link, which is also opened.
 */
#include "AppsFlyerManager.h"

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Logging/HandledException.h"
#include "Tarrow/Logging/IDebugDeviceGate.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Native/Native.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/Utf8.h"
#include "platform/sdk/AppsFlyerAdRevenue.h"

namespace Tarrow::Modules::AppsFlyer {

namespace {

// Its address serves as the delegate's target in place of the module, as the handler uses no
// module state.
const char kAttTarget = 0;

bool IsLocalDebugDevice() {
    const auto& gate = ServiceLocator<IDebugDeviceGate>::Instance();
    // Without a registered gate the device counts as no debug device.
    return gate && gate->IsLocalDebugDevice();
}

}  // namespace

void AppsFlyerManager::Initialize(const std::string& devKey, const std::optional<std::string>& appleAppId) {
    // The flag keeps a repeated Initialize from subscribing twice. If there is no AttManager yet
    // it stays false, so a later call can still subscribe.
    if (auto* att = Att::AttManager::Instance(); att && !followingAtt_) {
        att->OnAttShown.Subscribe(Delegate<void()>(&kAttTarget, "AppsFlyerManager.OnAttShown", [] {
            Platform::Sdk::AppsFlyer::Instance().waitForATTUserAuthorizationWithTimeoutInterval(kAttWaitSeconds);
        }));
        followingAtt_ = true;
    }
    auto& sdk = Platform::Sdk::AppsFlyer::Instance();
    // The SDK is given a plain pointer to this module, which is why OnDestroy has to clear it.
    sdk.initSDK(devKey, appleAppId, this);
    sdk.startSDK();
    auto& revenue = Platform::Sdk::AppsFlyerAdRevenue::Instance();
    revenue.start();
    const bool debug = IsLocalDebugDevice();
    sdk.setIsDebug(debug);
    revenue.setIsDebug(debug);
}

void AppsFlyerManager::OnDestroy() {
    Platform::Sdk::AppsFlyer::Instance().ClearListener(this);
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    Debug::Log("AppsFlyerManager: got conversion data = " + Platform::Utf8::Excerpt(conversionData));
    AppsFlyerConversionData data;
    try {
        data = AppsFlyerConversionData::FromJson(conversionData);
    } catch (const std::exception& e) {
        // Nothing may throw back into the SDK's dispatch.
        Debug::LogError("AppsFlyerManager: the conversion data cannot be read: " + ExceptionText::Full(e));
        return;
    }
    // A report that leaves the field out reads as false, so it sends no attribution event but
    // still reaches the listeners below.
    if (data.is_first_launch) SendEvent(data);
    try {
        EventManager::Instance().EmitOnConversionDataReceived(data);
    } catch (const std::exception& e) {
        Debug::LogError("AppsFlyerManager: a listener of the conversion data failed: " + ExceptionText::Full(e));
    }
}

// Builds the entries by af_status. "Non-organic" with media source "net" and campaign "spring"
// gives those two entries and emits ("net", "spring"); "Organic" gives "Organic" as the source and
// emits it with "default". Any other status adds no entries and emits nothing, though the campaign
// event is still sent.
void AppsFlyerManager::SendEvent(const AppsFlyerConversionData& data) {
    try {
        // The list is a member and keeps the entries of the previous call until it is cleared.
        _convertedData.clear();
        if (data.af_status == NonOrganic) {
            // The other details are added only beside a media source; the event below is emitted
            // either way.
            if (!data.media_source.empty()) {
                _convertedData.emplace_back("media_source", data.media_source);
                if (!data.campaign.empty()) _convertedData.emplace_back("campaign", data.campaign);
                if (!data.adset_id.empty()) _convertedData.emplace_back("adset", data.adset_id);
                if (!data.af_siteid.empty()) _convertedData.emplace_back("site_id", data.af_siteid);
                if (!data.af_keywords.empty()) _convertedData.emplace_back("keywords", data.af_keywords);
            }
            EventManager::Instance().EmitAttributionEventSent(data.media_source, data.campaign);
        } else if (data.af_status == Organic) {
            _convertedData.emplace_back("media_source", std::string(Organic));
            if (!data.af_keywords.empty()) _convertedData.emplace_back("keywords", data.af_keywords);
            EventManager::Instance().EmitAttributionEventSent(std::string(Organic), "default");
        }
        Analytics::SendAppsFlyerCampaignEvent(_convertedData);
    } catch (...) {
        // Building it logs it as an error and reports it.
        const HandledException handled(this, std::current_exception(), "Appsflyer conversion data error");
        Debug::LogHandledException(handled);
    }
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    Debug::LogError("AppsFlyerManager: got conversion data error = " + error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    // Only an excerpt is logged, as for the conversion data; nothing else is done with the
    // attribution.
    Debug::Log("AppsFlyerManager: got onAppOpenAttribution = " + Platform::Utf8::Excerpt(attributionData));
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Debug::LogError("AppsFlyerManager: got onAppOpenAttributionFailure error = " + error);
}

void AppsFlyerManager::onInviteLinkGenerated(const std::string& link) {
    Debug::Log("AppsFlyerManager: generated userInviteLink " + link);
}

void AppsFlyerManager::onInviteLinkGeneratedFailure(const std::string& error) {
    Debug::LogError("AppsFlyerManager: invite link generated failure " + error);
}

void AppsFlyerManager::onOpenStoreLinkGenerated(const std::string& link) {
    Debug::Log("onOpenStoreLinkGenerated: generated store link " + link);
    // The link is opened as soon as it arrives, with no further step by the player here.
    Native::OpenUrl(link, "");
}

}  // namespace Tarrow::Modules::AppsFlyer
