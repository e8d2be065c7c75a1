/*
 * Works out whether the current device counts as a debug device, from the build kind, a stored
 * user switch, an installed app and a remote list of tokens. The start-up hook makes one gate
 * object, publishes it under two service types and lets it follow the remote configuration.
 * UpdateConfigs fills `data_` and, if need be, waits for the Firebase token just to log the
 * status. IsLocalDebugDevice reads `data_` afresh, so a new list takes effect without a restart,
 * while the two flags set in the constructor stay fixed for the object's life.
 */
#include "DebugMenuRemoteConfig.h"

#include <algorithm>
#include <stdexcept>

#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Logging/IPreferenceStore.h"
#include "platform/PreferenceStore.h"
#include "Tarrow/Modules/CrossPromotion/Const.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "engine/StartupHookRegistrar.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::DebugMenu {

using Modules::Firebase::FirebaseModule;
using Modules::RemoteConfigSystem::RemoteConfigSystem;

namespace {

// Runs before the menu's own hook, which waits for the first scene and asks this gate whether to
// create the menu.
const Engine::StartupHookRegistrar initializeGate(Engine::StartupPhase::CodeLoaded,
                                                  "DebugMenuRemoteConfig::Initialize",
                                                  [] { DebugMenuRemoteConfig::Initialize(); });

}  // namespace

const std::shared_ptr<DebugMenuRemoteConfig>& DebugMenuRemoteConfig::Instance() {
    return ServiceLocator<DebugMenuRemoteConfig>::Instance();
}

void DebugMenuRemoteConfig::Initialize() {
    Initialize(Debug::isDebugBuild());
}

void DebugMenuRemoteConfig::Initialize(bool developmentBuild) {
    auto gate = std::make_shared<DebugMenuRemoteConfig>(developmentBuild);
    ServiceLocator<DebugMenuRemoteConfig>::SetInstance(gate);
    ServiceLocator<IDebugDeviceGate>::SetInstance(gate);
    // Comes after make_shared because Bound needs weak_from_this, which is empty inside the
    // constructor; a callback bound there would do nothing.
    gate->FollowRemoteConfig();
}

DebugMenuRemoteConfig::DebugMenuRemoteConfig(bool developmentBuild)
    : isDebugByBuildSettings_(developmentBuild), isDebugDisabledByUser_(false) {
    const auto& store = ServiceLocator<IPreferenceStore>::Instance();
    // Just a stored 1 disables; a missing store, a missing key or a 0 leaves the flag false.
    isDebugDisabledByUser_ =
        store && store->HasKey(DebugDisabledPrefsKey) && store->GetInt(DebugDisabledPrefsKey) == 1;
}

void DebugMenuRemoteConfig::StoreDebugDisabled(bool disabled) {
    const int value = disabled ? 1 : 0;
    // The platform store is preferred because it can be saved at once; the fallback just sets the
    // value. The running gate's own flag is not touched.
    if (const auto store = ServiceLocator<Platform::PreferenceStore>::Instance()) {
        store->SetInt(DebugDisabledPrefsKey, value);
        store->Save();
    } else if (const auto prefs = ServiceLocator<IPreferenceStore>::Instance()) {
        prefs->SetInt(DebugDisabledPrefsKey, value);
    }
}

void DebugMenuRemoteConfig::FollowRemoteConfig() {
    // At the app's start the remote configuration does not exist yet, so this does nothing there.
    RemoteConfigSystem* remoteConfig = RemoteConfigSystem::Instance();
    if (!remoteConfig) return;
    if (remoteConfig->Status() == ModuleStatus::Ready)
        UpdateConfigs();
    else
        remoteConfig->OnConfigReady().Subscribe(
            Bound("UpdateConfigs", &DebugMenuRemoteConfig::UpdateConfigs));
}

bool DebugMenuRemoteConfig::IsLocalDebugDevice() const {
    // The order matters: the user's switch beats even a development build, so such a build with a
    // stored 1 answers false. The token list is looked at just when the app check says no.
    if (isDebugDisabledByUser_) return false;
    if (isDebugByBuildSettings_) return true;
    try {
        return IsDebugAppInstalled() || IsTokenPresentInRemoteConfig();
    } catch (const std::exception& e) {
        Platform::Sdk::Crashlytics::Instance().LogException(ExceptionText::TypeName(e), e.what());
        return false;
    }
}

bool DebugMenuRemoteConfig::IsDebugAppInstalled() {
    return Modules::DeviceApps::DeviceApps::IsInstalled(std::string(Modules::CrossPromotion::Const::TestAppId));
}

bool DebugMenuRemoteConfig::IsTokenPresentInRemoteConfig() const {
    if (!IsValidToken() || !data_ || !data_->IsValidData()) return false;
    const auto& tokens = *data_->EnabledDebugDeviceTokenIDs;
    return std::find(tokens.begin(), tokens.end(), GetTokenId()) != tokens.end();
}

bool DebugMenuRemoteConfig::IsValidToken() {
    // The failure marker is no token: a list holding it must not make every failed device a debug one.
    const std::string token = GetTokenId();
    return !token.empty() && token != FirebaseModule::EmptyTokenId;
}

std::string DebugMenuRemoteConfig::GetTokenId() {
    // Empty text stands for both no Firebase module and no token yet; IsValidToken turns it into
    // false.
    FirebaseModule* firebase = FirebaseModule::Instance();
    if (!firebase || !firebase->FirebaseTokenID()) return {};
    return *firebase->FirebaseTokenID();
}

void DebugMenuRemoteConfig::UpdateConfigs() {
    RemoteConfigSystem* remoteConfig = RemoteConfigSystem::Instance();
    if (!remoteConfig) return;
    // If GetValue throws, the assignment is not reached and the old list survives. A result
    // without a list ends the update before anything is logged.
    data_ = remoteConfig->GetValue<Data>(DebugMenuConfigKey);
    if (!data_ || !data_->IsValidData()) return;
    if (IsValidToken()) {
        OnFirebaseTokenIdReady();
    } else if (FirebaseModule* firebase = FirebaseModule::Instance()) {
        firebase->OnTokenIdReady.Subscribe(
            Bound("OnFirebaseTokenIdReady", &DebugMenuRemoteConfig::OnFirebaseTokenIdReady));
    }
}

void DebugMenuRemoteConfig::OnFirebaseTokenIdReady() const {
    Debug::Log(std::string("DebugMenuRemoteConfig. LocalDevice Debug Status : ") +
                   (IsLocalDebugDevice() ? "True" : "False"),
               Color{0, 1, 1, 1});
}

}  // namespace Tarrow::DebugMenu
