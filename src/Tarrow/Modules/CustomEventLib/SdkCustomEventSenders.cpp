#include "Tarrow/Modules/CustomEventLib/SdkCustomEventSenders.h"

#include "Tarrow/Logging/Debug.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tarrow::CustomEvents {

void SdkCustomEventSenders::SendToFirebase(const std::string& eventName) {
    Platform::Sdk::FirebaseAnalytics::Instance().LogEvent(eventName);
}

void SdkCustomEventSenders::SendToFacebook(const std::string& eventName) {
    Debug::LogWarning("[CEL] No Facebook wrapper: " + eventName + " not sent there");
}

void SdkCustomEventSenders::SendToAppsFlyer(const std::string& eventName) {
    Debug::LogWarning("[CEL] No AppsFlyer: " + eventName + " not sent there");
}

}  // namespace Tarrow::CustomEvents
