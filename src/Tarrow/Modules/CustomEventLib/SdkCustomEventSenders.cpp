/*
 * Hands custom event names to three analytics services. Firebase and AppsFlyer are called straight
 * through their SDK instances, while Facebook goes through the app's wrapper, which may be absent.
 */
#include "Tarrow/Modules/CustomEventLib/SdkCustomEventSenders.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tarrow::CustomEvents {

using Modules::Facebook::FacebookManager;

std::optional<ModuleStatus> SdkCustomEventSenders::FacebookStatus() {
    const FacebookManager* facebook = FacebookManager::Instance();
    // No wrapper gives an empty result, which is distinct from any status the wrapper itself
    // reports.
    if (!facebook) return std::nullopt;
    return facebook->Status();
}

void SdkCustomEventSenders::SendToFirebase(const std::string& eventName) {
    Platform::Sdk::FirebaseAnalytics::Instance().LogEvent(eventName);
}

void SdkCustomEventSenders::SendToFacebook(const std::string& eventName) {
    FacebookManager* facebook = FacebookManager::Instance();
    // The event is dropped with a warning, not held for a later wrapper.
    if (!facebook) {
        Debug::LogWarning("[CEL] No Facebook wrapper: " + eventName + " not sent there");
        return;
    }
    facebook->LogAppEvent(eventName);
}

void SdkCustomEventSenders::SendToAppsFlyer(const std::string& eventName) {
    Platform::Sdk::AppsFlyer::Instance().sendEvent(eventName, {});
}

}  // namespace Tarrow::CustomEvents
