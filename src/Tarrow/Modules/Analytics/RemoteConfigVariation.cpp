/*
 * Reads the variant from the remote configuration and announces it. Initialize loads the last
 * announced variant, then runs UpdateVariation at once or leaves it to the config-ready event. The
 * remembered variant decides whether events go out, while the user property is set regardless.
 */
#include "RemoteConfigVariation.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/Manager.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "engine/Handle.h"
#include "platform/PreferenceStore.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tarrow {

namespace {

Platform::PreferenceStore* Preferences() {
    return ServiceLocator<Platform::PreferenceStore>::Instance().get();
}

}  // namespace

void RemoteConfigVariation::Initialize(Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfig,
                                       AnalyticsSystem::Manager* manager) {
    _manager = manager;
    _remoteConfig = remoteConfig;
    // Has to precede the first UpdateVariation, or a variant announced in an earlier run would
    // count as a change.
    if (auto* prefs = Preferences(); prefs && prefs->HasKey(StoredVariantKey))
        _lastVariant = prefs->GetString(StoredVariantKey);
    if (!_remoteConfig) return;
    if (_remoteConfig->InitialFetchDone()) {
        UpdateVariation();
    } else {
        // Kept for the process; it does nothing once this object is gone.
        _remoteConfig->OnConfigReady().Subscribe(Delegate<void()>(
            [self = Engine::Handle<RemoteConfigVariation>(this)] {
                if (RemoteConfigVariation* variation = self.Get()) variation->UpdateVariation();
            },
            "RemoteConfigVariation.UpdateVariation"));
    }
}

void RemoteConfigVariation::UpdateVariation() {
    std::string variant = _remoteConfig->GetValueString(VariationKey).value_or(std::string());
    // A missing value and an empty one are treated alike and reported as rcid_0.
    if (variant.empty()) variant = std::string(DefaultVariant);
    const std::string name = BuildEvent(variant);
    // Straight to the SDK: neither the backend switches nor the lower-casing apply.
    Platform::Sdk::FirebaseAnalytics::Instance().SetUserProperty(Prefix, name);
    // An unset optional equals no string, so with nothing stored even the default variant is
    // announced.
    if (_lastVariant == variant) return;
    // Remembered and stored before sending, so a send that throws is not repeated for the same
    // variant.
    _lastVariant = variant;
    if (auto* prefs = Preferences()) prefs->SetString(StoredVariantKey, variant);
    try {
        Platform::Sdk::AppsFlyer::Instance().sendEvent(name, {});
        if (_manager && _manager == Analytics::GetManager()) _manager->SendEvent(Group, name, {});
    } catch (const std::exception& e) {
        // A failure of the crash reporter itself is swallowed here, so the original exception
        // still reaches the log.
        try {
            Platform::Sdk::Crashlytics::Instance().LogException(ExceptionText::TypeName(e), e.what());
        } catch (const std::exception&) {
        }
        Debug::LogException(e);
    }
}

}  // namespace Tarrow
