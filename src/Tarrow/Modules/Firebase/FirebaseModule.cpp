/*
 * Starts the Firebase SDK and passes on what the rest of the library asks of it. Initialize stores
 * the API and runs InitializeAsync in the background, which checks the dependencies, labels the
 * device in Analytics and Crashlytics, sets the status and lastly fetches the token. The Remote
 * Config methods go through the same stored API and can't be used before Initialize. Since the
 * module may be destroyed during an await, the coroutines hold a handle to it and test that handle
 * before touching members again.
 */
#include "FirebaseModule.h"

#include <algorithm>
#include <stdexcept>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Framework/CurrentDevice.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Firebase/FetchTokenStrategy.h"
#include "Tarrow/Modules/Firebase/FirebaseConfigStrategy.h"
#include "Tarrow/Utilities/TaskExtensions.h"
#include "engine/TaskCompletionSource.h"
#include "localization/LocalizationController.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tarrow::Modules::Firebase {

using namespace Platform::Sdk;
using Localization = Quorvin::Localization::Core::LocalizationController;

namespace {

// The two-letter ISO 639-1 name of a device language.
std::string_view IsoLanguageName(Platform::DeviceLanguage language) {
    using L = Platform::DeviceLanguage;
    // The three Chinese values share "zh", so the script is lost: ChineseTraditional and
    // ChineseSimplified give the same result. Unknown, or a value outside the enum, falls out of
    // the switch to the final return. There is no default label, so a compiler that checks enum
    // switches can point out a newly added language.
    switch (language) {
        case L::Afrikaans:
            return "af";
        case L::Arabic:
            return "ar";
        case L::Basque:
            return "eu";
        case L::Belarusian:
            return "be";
        case L::Bulgarian:
            return "bg";
        case L::Catalan:
            return "ca";
        case L::Chinese:
        case L::ChineseSimplified:
        case L::ChineseTraditional:
            return "zh";
        case L::Czech:
            return "cs";
        case L::Danish:
            return "da";
        case L::Dutch:
            return "nl";
        case L::English:
            return "en";
        case L::Estonian:
            return "et";
        case L::Faroese:
            return "fo";
        case L::Finnish:
            return "fi";
        case L::French:
            return "fr";
        case L::German:
            return "de";
        case L::Greek:
            return "el";
        case L::Hebrew:
            return "he";
        case L::Hungarian:
            return "hu";
        case L::Icelandic:
            return "is";
        case L::Indonesian:
            return "id";
        case L::Italian:
            return "it";
        case L::Japanese:
            return "ja";
        case L::Korean:
            return "ko";
        case L::Latvian:
            return "lv";
        case L::Lithuanian:
            return "lt";
        case L::Norwegian:
            return "no";
        case L::Polish:
            return "pl";
        case L::Portuguese:
            return "pt";
        case L::Romanian:
            return "ro";
        case L::Russian:
            return "ru";
        case L::SerboCroatian:
            return "sh";
        case L::Slovak:
            return "sk";
        case L::Slovenian:
            return "sl";
        case L::Spanish:
            return "es";
        case L::Swedish:
            return "sv";
        case L::Thai:
            return "th";
        case L::Turkish:
            return "tr";
        case L::Ukrainian:
            return "uk";
        case L::Vietnamese:
            return "vi";
        case L::Hindi:
            return "hi";
        case L::Unknown:
            break;
    }
    // The invariant culture's two-letter name.
    return "iv";
}

}  // namespace

// Access point for members that dereference the API, turning a missing pointer into a logic_error
// instead of a null dereference.
API::IFirebaseAPI& FirebaseModule::Api() const {
    if (!firebaseAPI_) throw std::logic_error("FirebaseModule: used before Initialize");
    return *firebaseAPI_;
}

// Returns as soon as InitializeAsync first suspends; callers learn the outcome from the status. A
// null pointer is not rejected here: the first Api() call inside the coroutine throws instead.
void FirebaseModule::Initialize(std::shared_ptr<API::IFirebaseAPI> firebaseAPI) {
    firebaseAPI_ = std::move(firebaseAPI);
    SetStatus(ModuleStatus::Initializing);
    Engine::Handle<FirebaseModule> self(this);
    TaskExtensions::FireAndForget(InitializeAsync(), [self](std::exception_ptr error) {
        Debug::LogError("[Firebase] Resolve dependencies error: " + ExceptionText::Full(error));
        // The error is logged even if the module has gone; only the status change needs it alive.
        if (FirebaseModule* module = self.Get()) module->SetStatus(ModuleStatus::Error);
    });
}

Engine::Task<void> FirebaseModule::InitializeAsync() {
    Engine::Handle<FirebaseModule> self(this);
    Api().SetLogLevel(Debug::isDebugBuild() ? DevelopmentLogLevel : ProductionLogLevel);
    const DependencyStatus dependencies = co_await Api().CheckAndFixDependenciesAsync();
    // The module may have been destroyed while the dependency check was pending, so no member may
    // be used before this test.
    if (!self) co_return;
    if (dependencies != DependencyStatus::Available) {
        Debug::LogErrorFormat(FixDependenciesErrorStringFormat, std::string(ToString(dependencies)));
        SetStatus(ModuleStatus::Error);
    } else {
        // Set only on this branch. After a failed dependency check firebaseApp_ keeps its earlier
        // value, which is null on a first run.
        firebaseApp_ = Api().DefaultInstance();
        const std::string_view debugDevice =
            DebugMenu::DebugMenuRemoteConfig::IsDebugAppInstalled() ? "True" : "False";
        FirebaseAnalytics::Instance().SetUserProperty(TestDeviceUserProperty, debugDevice);
        Crashlytics::Instance().SetCustomKey(DeviceLanguageCustomKey,
                                             IsoLanguageName(CurrentDevice::Get().Language));
        FirebaseAnalytics::Instance().SetUserProperty(TestDeviceUserProperty, debugDevice);
        // Reports the language once by hand, because the subscription below covers only later
        // updates.
        UpdateLanguageProperty();
        // A negative id means not subscribed. The test keeps a repeated Initialize from adding a
        // second subscription, whose id would overwrite the first and leave that one impossible to
        // remove.
        if (localizationSubscription_ < 0)
            localizationSubscription_ =
                Localization::SubscribeOnLocalizationUpdate([] { UpdateLanguageProperty(); });
        SetStatus(ModuleStatus::Ready);
    }
    // Runs after either branch, so a token is attempted even when the dependencies failed. The
    // status is already set by now, which means Ready does not imply that the token has arrived;
    // wait for OnTokenIdReady for that.
    co_await FetchIdAsync();
}

Engine::Task<void> FirebaseModule::FetchIdAsync() {
    Engine::Handle<FirebaseModule> self(this);
    std::string token = co_await FetchTokenStrategy::FetchTokenIdAsync(firebaseAPI_, firebaseApp_);
    if (!self) co_return;
    // An empty answer is stored as EmptyTokenId, so a filled optional tells only that the step has
    // ended. The value is stored before the event is raised, letting listeners read it at once.
    firebaseTokenId_ = token.empty() ? std::string(EmptyTokenId) : std::move(token);
    OnTokenIdReady.Raise();
}

void FirebaseModule::UpdateLanguageProperty() {
    // Before the localization has started there is no current language.
    std::string code = "unknown";
    // Two cases leave "unknown" in place: no current dictionary, and a language for which no ISO
    // code is returned.
    if (Localization::CurrentLanguageDictionary())
        code = Localization::GetISOCountryCodeFromLanguage(Localization::CurrentLanguage()).value_or(code);
    Crashlytics::Instance().SetCustomKey(AppLanguageCustomKey, code);
    FirebaseAnalytics::Instance().SetUserProperty(AppLanguageUserProperty, code);
}

// Unsubscribes only if InitializeAsync got as far as subscribing, then returns the id to -1 so
// that a second call does nothing.
void FirebaseModule::OnDestroy() {
    if (localizationSubscription_ >= 0)
        Localization::UnsubscribeOnLocalizationUpdate(localizationSubscription_);
    localizationSubscription_ = -1;
}

LastFetchStatus FirebaseModule::RemoteConfigLastFetchStatus() const {
    return Api().RemoteConfigLastFetchStatus();
}

std::vector<std::string> FirebaseModule::RemoteConfigKeys() const {
    return Api().RemoteConfigKeys();
}

Engine::Task<void> FirebaseModule::SetDefaultValuesForRemoteConfig(
    const std::optional<API::RemoteConfigDefaultValues>& defaults) {
    // This is not a coroutine, so the failed task is built by hand and the caller meets the error
    // when awaiting. A call before Initialize with defaults present differs: Api() throws straight
    // out of the call.
    if (!defaults) {
        Engine::TaskCompletionSource<void> failed;
        failed.TrySetException(std::make_exception_ptr(std::invalid_argument("Defaults can't be NULL")));
        return failed.GetTask();
    }
    return Api().SetRemoteConfigDefaultsAsync(*defaults);
}

Engine::Task<bool> FirebaseModule::FetchRemoteConfigAsync() {
    Api();  // throws before Initialize
    // The cache duration is worked out anew for each fetch, so a change to the stored caching flag
    // takes effect on the next one.
    return FirebaseConfigStrategy::FetchRemoteConfigAsync(firebaseAPI_, GetConfigCache());
}

// An empty key gives none even before Initialize, whereas any other key then throws through
// RemoteConfigKeys. The key list is requested on every call and searched linearly, so avoid
// calling this in a tight loop.
std::optional<std::string> FirebaseModule::GetRemoteConfigValue(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    const auto keys = RemoteConfigKeys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return std::nullopt;
    std::string value = Api().GetRemoteConfigValue(key);
    if (value.empty()) return std::nullopt;
    return value;
}

std::chrono::nanoseconds FirebaseModule::GetConfigCache() const {
    // While the gate does not exist yet, the production duration applies, even on a device that
    // later proves to be a debug one.
    const auto& gate = DebugMenu::DebugMenuRemoteConfig::Instance();
    if (gate && gate->IsLocalDebugDevice() && !IsCachingEnabled()) return DevelopmentBuildConfigCache;
    return ProductionBuildConfigCache;
}

bool FirebaseModule::IsCachingEnabled() {
    // Only the presence of the entry counts; its content is not read here.
    return DataCache::HasData(CachingEnabledPrefsKey);
}

}  // namespace Tarrow::Modules::Firebase
