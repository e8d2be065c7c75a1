/*
 * Runs the library's start in three passes: registering the modules in tables, creating the
 * instances that have a factory, then running the init actions in a routine. Each module is a
 * shared ModuleInfo that holds its actions, its instance and a recorded status, and a status
 * provider can override that record. The app declination is copied before registration, because it
 * decides captured settings and which group a module joins. Instances from factories are made
 * before the first init action runs, so an action can hand over a module that is initialised
 * later. Errors end at the module concerned, except a failed registration, which is raised again.
 */
#include "TarrowInitializer.h"

#include <stdexcept>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/CustomEventsDataProvider.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/FileCache/FileCache.h"
#include "Tarrow/Framework/DisableModuleException.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Framework/IModuleStatusSetter.h"
#include "Tarrow/Framework/InitializeModuleException.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatController.h"
#include "Tarrow/Modules/AppRating/AppRating.h"
#include "Tarrow/Modules/AppRating/AppRatingModule.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateController.h"
#include "Tarrow/Modules/NativeLogger/NativeLoggerFactory.h"
#include "Tarrow/Modules/NativePopups/NativePopupsFactory.h"
#include "Tarrow/Modules/NativeSharing/NativeSharingFactory.h"
#include "Tarrow/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/DefaultFrameworks.h"
#include "Tarrow/Modules/CustomEventLib/SdkCustomEventSenders.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "Tarrow/Modules/Firebase/API/FirebaseAPI.h"
#include "Tarrow/Modules/InstallationInfo/InstallationInfo.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotifications.h"
#include "Tarrow/Modules/LogAI/AiLogger.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "Tarrow/Modules/OnlineTime/OnlineTime.h"
#include "Tarrow/Modules/OnlineTime/OnlineTimeProxy.h"
#include "Tarrow/Modules/VipStatus/SdkSubscriptionState.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "Tarrow/Time/TimeProvider.h"
#include "Tarrow/Versioning/Version.h"
#include "Tarrow/WebResources/WebResources.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow {

using Modules::Firebase::FirebaseModule;
using Modules::RemoteConfigSystem::RemoteConfigSystem;

namespace {

constexpr Color kCyan{0, 1, 1, 1};

// Turns a missing instance into an exception. Thrown inside an init action, it is caught by
// InitializeModule, which marks that module Error and lets the sequence go on.
template <class T>
T& Require(T* instance, std::string_view what) {
    if (!instance) throw std::logic_error(std::string(what) + " has no instance");
    return *instance;
}

// A null pointer gives an empty text, and an exception not derived from std::exception gives
// "Unknown exception".
std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
    return {};
}

}  // namespace

// --- ModuleInfo

void TarrowInitializer::ModuleInfo::SetInitializingStatus(ModuleStatus status) {
    // The record is written first, so it holds even without a provider. The status is passed on
    // only to a provider that implements IModuleStatusSetter and says it does not use its own; a
    // provider that returns null is skipped by the cast.
    status_ = status;
    if (!StatusProvider) return;
    auto* setter = dynamic_cast<IModuleStatusSetter*>(StatusProvider());
    if (setter && !setter->UseInternalStatus()) setter->SetStatusFromOutside(status);
}

std::optional<ModuleStatus> TarrowInitializer::ModuleInfo::GetStatusFromProvider() const {
    if (!StatusProvider) return std::nullopt;
    const IModuleStatus* provided = StatusProvider();
    if (!provided) return std::nullopt;
    return provided->Status();
}

ModuleStatus TarrowInitializer::ModuleInfo::GetStatus() const {
    // A provider that returns null counts as none, as happens before the module's instance exists.
    // If the record says Ready but the provider says Initializing, the result is Initializing.
    return GetStatusFromProvider().value_or(status_);
}

// --- TarrowInitializer

TarrowInitializer& TarrowInitializer::CreateForFirstScene(Engine::World& world) {
    auto& object = world.CreateObject("TarrowInitializer", nullptr, false);
    auto& initializer = object.AddComponent<TarrowInitializer>();
    // With this off, OnAwake stops after the frame rate and the configuration, and the caller has
    // to start the modules through Initialize.
    initializer.InitializeOnAwake = false;
    initializer.DontDestroyOnSceneLoad = true;
    object.SetActive(true);
    return initializer;
}

void TarrowInitializer::OnAwake() {
    GetWorld().GetTime().SetTargetFrameRate(TargetFrameRate);
    // Loaded before any init action can run, because the CrossPromo and Ads actions pass it on. A
    // missing configuration is only logged, and those actions then receive null.
    config_ = TarrowConfig::Instance();
    if (!config_) Debug::LogError("No config file for Tarrow was found in Resources");
    if (InitializeOnAwake) {
        CollectModules();
        Initialize();
    }
}

TarrowInitializer::ModuleTable TarrowInitializer::AllModules() const {
    // The copy holds the same shared ModuleInfo objects, so a change made through it reaches the
    // registered modules, while adding to the copy does not.
    ModuleTable all = modules_;
    all.insert(all.end(), asynchronousModules_.begin(), asynchronousModules_.end());
    return all;
}

TarrowInitializer::ModuleInfoPtr TarrowInitializer::Find(const ModuleTable& table, std::string_view name) {
    for (const auto& info : table)
        if (info->Name == name) return info;
    return nullptr;
}

TarrowInitializer::ModuleInfoPtr TarrowInitializer::CreateModule(
    std::string moduleName, std::function<void()> init, ModuleInfo::StatusProviderFunction statusProvider,
    ModuleInfo::MessageProvider moduleMessageProvider) {
    auto info = std::make_shared<ModuleInfo>();
    info->Name = std::move(moduleName);
    info->Initialize = std::move(init);
    info->StatusProvider = std::move(statusProvider);
    info->ModuleMessageProvider = std::move(moduleMessageProvider);
    return info;
}

void TarrowInitializer::AddModule(std::string moduleName, std::function<void()> init,
                                  ModuleInfo::StatusProviderFunction statusProvider,
                                  ModuleInfo::MessageProvider moduleMessageProvider, bool asynchronous) {
    // The wish for the asynchronous group counts only if the declination allows it. CollectModules
    // loads the declination and clears both tables, so a module of the game's own has to be added
    // after it, and before InitializeRoutine copies the table concerned.
    Register(CreateModule(std::move(moduleName), std::move(init), std::move(statusProvider),
                          std::move(moduleMessageProvider)),
             asynchronous && declination_.EnableAsynchronousInitialization);
}

void TarrowInitializer::Register(ModuleInfoPtr info, bool asynchronous) {
    auto& table = asynchronous ? asynchronousModules_ : modules_;
    for (auto& existing : table) {
        if (existing->Name == info->Name) {
            // A module registered again under the same name takes over the old one's place, so the
            // start order stays as it was: a second "Inventory" still comes right after
            // "DataCloud". Only the table chosen above is searched.
            existing = std::move(info);
            return;
        }
    }
    table.push_back(std::move(info));
}

void TarrowInitializer::CollectModules() {
    if (modulesCollected_) return;
    try {
        // Starting from empty tables lets a call after a failed attempt register afresh instead of
        // building on a half-filled list.
        modules_.clear();
        asynchronousModules_.clear();
        const AppDeclinationManager* manager = AppDeclinationManager::Instance();
        if (!manager)
            throw std::runtime_error("There is no AppDeclinationManager: the app declination is missing");
        // Has to come before the registration, which reads the declination for captured values and
        // for choosing the group.
        declination_ = manager->Android;
        RegisterLibraryModules();
        // Set last, so that a failure leaves the flag false and a later call tries again.
        modulesCollected_ = true;
    } catch (...) {
        exception_ = std::current_exception();
        Debug::LogException(exception_);
        throw;
    }
}

// The order of the calls is the order of initialisation within a group. If the declination allows
// the asynchronous group, the modules marked async, RemoteConfigSystem among them, run after
// OnInitialized. Synchronous modules that take RemoteConfigSystem::Instance() then get it before
// its Initialize has run; otherwise it comes right after ThreadManager and its first fetch is
// awaited before the next module.
void TarrowInitializer::RegisterLibraryModules() {
    const bool async = true;
    AddModule<FirebaseModule>(
        "Firebase", [] { return FirebaseModule::CreateInstance(); },
        [] {
            Require(FirebaseModule::Instance(), "Firebase")
                .Initialize(std::make_shared<Modules::Firebase::API::FirebaseAPI>());
        });
    AddModule("ThreadManager", [] { ThreadManager::Create(); });
    AddModule<RemoteConfigSystem>(
        "RemoteConfigSystem", [] { return RemoteConfigSystem::CreateInstance(); },
        [] { Require(RemoteConfigSystem::Instance(), "RemoteConfigSystem").Initialize(); }, {}, async);
    AddModule("ANRWatchCat",
              [] { Modules::AnrWatchCat::AnrWatchCatController::Instance().Initialize(RemoteConfigSystem::Instance()); });
    AddModule<Modules::InAppUpdates::InAppUpdateController>(
        "InAppUpdates", [] { return Modules::InAppUpdates::InAppUpdateController::CreateInstance(); },
        [] {
            Require(Modules::InAppUpdates::InAppUpdateController::Instance(), "InAppUpdates")
                .Initialize(RemoteConfigSystem::Instance());
        });
    AddModule<Modules::OnlineTime::OnlineTime>(
        "OnlineTime", [] { return Modules::OnlineTime::OnlineTime::Instance(); },
        [] { Modules::OnlineTime::OnlineTime::Create(); });
    AddModule("NativePopups", [] {
        ServiceLocator<Modules::NativePopups::INativePopups>::SetInstance(
            Modules::NativePopups::NativePopupsFactory::CreateImplementation());
    });
    AddModule("NativeSharing", [] {
        ServiceLocator<Modules::NativeSharing::Interfaces::INativeSharing>::SetInstance(
            Modules::NativeSharing::NativeSharingFactory::CreateImplementation());
    });
    AddModule("Native logger", [] {
        ServiceLocator<Modules::NativeLogger::INativeLogger>::SetInstance(
            Modules::NativeLogger::NativeLoggerFactory::CreateImplementation());
    });
    // The cache's expiry goes by the online time once a time server has answered.
    AddModule<FileCache>(
        "FileCache", [] { return FileCache::CreateInstance(); },
        [] {
            Require(FileCache::Instance(), "FileCache")
                .Initialize(std::make_shared<TimeProvider>(std::make_shared<Modules::OnlineTime::OnlineTimeProxy>()));
        });
    AddModule<WebResources>(
        "WebResources", [] { return WebResources::CreateInstance(); },
        [] { Require(WebResources::Instance(), "WebResources").Initialize(FileCache::Instance()); });
    // The module's object owns it; the rating slot only points at it and is emptied when it goes.
    AddModule<Modules::AppRating::AppRatingModule>(
        "AppRating",
        [] {
            auto* module = Modules::AppRating::AppRatingModule::CreateInstance();
            // Without a module the slot is left as it is. The pointer shares ownership with an
            // empty shared_ptr, so dropping it deletes nothing.
            if (module)
                Modules::AppRating::AppRating::SetInstance(std::shared_ptr<Modules::AppRating::IAppRating>(
                    std::shared_ptr<Modules::AppRating::IAppRating>(), module));
            return module;
        },
        [manually = declination_.IsGameHandlingAppRatingManually] {
            Require(Modules::AppRating::AppRatingModule::Instance(), "AppRating")
                .Initialize(manually, &EventManager::Instance());
        });
    AddModule<Modules::AppsFlyer::AppsFlyerManager>(
        "AppsFlyer", [] { return Modules::AppsFlyer::AppsFlyerManager::CreateInstance(); },
        [developerKey = declination_.AppsFlyerTracker] {
            Require(Modules::AppsFlyer::AppsFlyerManager::Instance(), "AppsFlyer").Initialize(developerKey, std::nullopt);
        },
        {}, async);
    // No status provider: the module is Ready once the action returns.
    AddModule("FacebookManager", [appId = declination_.FacebookAppId, token = declination_.FacebookClientToken] {
        // There is no factory here: the instance is created when the action runs, so actions that
        // take FacebookManager::Instance(), such as Analytics, have to be registered later. The
        // two parameters must be set before Initialize is called.
        auto& facebook = Require(Modules::Facebook::FacebookManager::CreateInstance(), "FacebookManager");
        facebook.InitParams.AppId = appId;
        facebook.InitParams.ClientToken = token;
        facebook.Initialize();
    });
    // Its status is the Facebook wrapper's, as the custom events' senders are ready only with it; the
    // senders find the wrapper through its instance at each use.
    AddModule(
        "DefaultFrameworks",
        [] {
            // Created by the action and not by a factory. Until then the provider returns null and
            // GetStatus falls back to the recorded status.
            Require(CustomEvents::DefaultFrameworks::CreateInstance(), "DefaultFrameworks")
                .Initialize(std::make_shared<CustomEvents::SdkCustomEventSenders>());
        },
        [] { return static_cast<IModuleStatus*>(CustomEvents::DefaultFrameworks::Instance()); });
    AddModule(
        "Analytics",
        [] { Analytics::Initialize(RemoteConfigSystem::Instance(), Modules::Facebook::FacebookManager::Instance()); },
        [] { return Analytics::ModuleSatatusProvider(); });
    AddModule<Modules::LocalNotifications::LocalNotifications>(
        "LocalNotifications", [] { return Modules::LocalNotifications::LocalNotifications::Instance(); },
        [manually = declination_.IsGameHandlingNotificationsManually, title = declination_.NotificationTitle,
         definitions = declination_.NotificationDefinitions] {
            // The pointer leads to the copy of the definitions held by this lambda, which lives as
            // long as the module's entry keeps its action.
            Require(Modules::LocalNotifications::LocalNotifications::Instance(), "LocalNotifications")
                .Initialize(manually, title.ToString(), &definitions);
        });
    AddModule<Modules::DataCloud::DataCloud>(
        "DataCloud", [] { return Modules::DataCloud::DataCloud::CreateInstance(); },
        [] { Require(Modules::DataCloud::DataCloud::Instance(), "DataCloud").Initialize(); },
        [] { return Modules::DataCloud::DataCloud::NativeCloudEnabled() ? std::string() : "NativeCloud Disabled"; });
    // Stands after DataCloud in the same group, so DataCloud's action has already run when its
    // instance is handed over here.
    AddModule<Modules::Inventory::Inventory>(
        "Inventory", [] { return Modules::Inventory::Inventory::CreateInstance(); },
        [] {
            Require(Modules::Inventory::Inventory::Instance(), "Inventory")
                .Initialize(Modules::DataCloud::DataCloud::Instance(),
                            std::make_shared<TimeProvider>(std::make_shared<Modules::OnlineTime::OnlineTimeProxy>()),
                            RemoteConfigSystem::Instance());
        });
    AddModule<Modules::Store::StoreModule>(
        "Store", [] { return Modules::Store::StoreModule::CreateInstance(); },
        [] {
            auto& store = Require(Modules::Store::StoreModule::Instance(), "Store");
            // Comes before the slot is filled: if it throws, the slot is not set to a store whose
            // initialisation failed.
            store.Initialize(Modules::Inventory::Inventory::Instance(), RemoteConfigSystem::Instance());
            // The module's object owns it; the slot only points at it and is emptied when it goes.
            Modules::Store::Store::SetInstance(std::shared_ptr<Modules::Store::IStore>(
                std::shared_ptr<Modules::Store::IStore>(), &store));
        },
        {}, async);
    // Switched off in the declination: registered all the same, does nothing; the first client that asks
    // then gets an uninitialised service with every perk off.
    if (!declination_.VipEnabled) {
        // Having neither a factory nor a provider, this entry ends as Ready and not as Disabled.
        // The empty action of a switched-off "Sharing" ends the same way.
        AddModule("VIP Status", [] {}, {}, {}, async);
    } else {
        AddModule<Modules::VipStatus::VipStatus>(
            "VIP Status", [] { return Modules::VipStatus::VipStatus::Instance(); },
            [] {
                Require(Modules::VipStatus::VipStatus::Instance(), "VIP Status")
                    .Initialize(RemoteConfigSystem::Instance(),
                                std::make_shared<Modules::VipStatus::SdkSubscriptionState>(),
                                Modules::Inventory::Inventory::Instance(),
                                std::make_shared<Modules::OnlineTime::OnlineTimeProxy>());
            },
            {}, async);
    }
    AddModule(
        "Sharing",
        declination_.SharingEnabled
            ? std::function<void()>([] { Modules::Sharing::ShareManager::Instance().Initialize(RemoteConfigSystem::Instance()); })
            : [] {},
        {}, {}, async);
    AddModule<Modules::CrossPromotion::CrossPromo>(
        "CrossPromo", [] { return Modules::CrossPromotion::CrossPromo::CreateInstance(); },
        [this] {
            // The configuration is read through the initializer when the action runs, unlike the
            // declination values, which other actions copied at registration.
            Modules::CrossPromotion::CrossPromo::BuildAfterFirstFetch(config_, RemoteConfigSystem::Instance());
        },
        {}, async);
    AddModule<Modules::Att::AttManager>(
        "ATT", [] { return Modules::Att::AttManager::CreateInstance(); },
        [declination = declination_] {
            // A VIP service switched off in the declination is not created for this.
            Require(Modules::Att::AttManager::Instance(), "ATT")
                .Initialize(RemoteConfigSystem::Instance(), EventManager::Instance(), declination,
                            declination.VipEnabled ? Modules::VipStatus::VipStatus::Instance() : nullptr,
                            Modules::Inventory::Inventory::Instance());
        });
    AddModule<CustomEvents::CustomEventLib>(
        "CustomEventLib", [] { return CustomEvents::CustomEventLib::CreateInstance(); },
        [] {
            // DefaultFrameworks makes its instance only in its own action, so this module has to
            // stay behind it in the order.
            Require(CustomEvents::CustomEventLib::Instance(), "CustomEventLib")
                .Initialize(RemoteConfigSystem::Instance(), std::make_shared<CustomEventsDataProvider>(),
                            CustomEvents::DefaultFrameworks::Instance(), EventManager::Instance());
        });
    // The initializer does not wait for the ad set-up: the module reports its own status.
    AddModule(
        "Ads",
        [this, vipEnabled = declination_.VipEnabled] {
            // Created in the action, after the modules it is given: the inventory, the custom
            // events and ATT come earlier in the order. With VIP switched off it gets null instead
            // of asking for the service, which could create it.
            Require(Modules::Advertisement::Ads::CreateInstance(), "Ads")
                .Initialize(AppDeclinationManager::Instance(), RemoteConfigSystem::Instance(),
                            vipEnabled ? Modules::VipStatus::VipStatus::Instance() : nullptr,
                            Modules::Inventory::Inventory::Instance(), CustomEvents::CustomEventLib::Instance(),
                            Modules::Att::AttManager::Instance(), config_);
        },
        [] { return static_cast<IModuleStatus*>(Modules::Advertisement::Ads::Instance()); }, {}, async);
    AddModule<Modules::LogAI::AiLogger>(
        "AiLogger", [] { return Modules::LogAI::AiLogger::CreateInstance(); },
        [] { Require(Modules::LogAI::AiLogger::Instance(), "AiLogger").Initialize(); });
}

void TarrowInitializer::Initialize() {
    if (!modulesCollected_) CollectModules();
    // The instances are made before the routine starts, in both groups. If collecting the modules
    // throws, neither this nor the routine is reached.
    CreateInstances();
    StartRoutine(InitializeRoutine());
}

void TarrowInitializer::CreateInstances() {
    for (const auto& info : AllModules()) CreateInstance(*info);
}

void TarrowInitializer::CreateInstance(ModuleInfo& info) {
    // A module without a factory makes its instance in its init action, if it needs one. An
    // instance that is already there is kept, so a repeated call does not create a second.
    if (!info.CreateInstance || info.Instance) return;
    try {
        info.Instance = info.CreateInstance();
    } catch (...) {
        // The loop goes on with the next module. The Error status does not keep InitializeModule
        // from running this module's action later; if the instance is still missing, Require
        // throws there and the module is marked Error again.
        SetModuleException(info, std::current_exception());
    }
}

void TarrowInitializer::SetModuleException(ModuleInfo& info, std::exception_ptr error) {
    // Status and exception are stored before any logging or reporting, so they hold even if the
    // steps below fail.
    info.SetInitializingStatus(ModuleStatus::Error);
    info.InitializingException = error;
    // There are no stack traces to show here; the exception's own log line follows.
    Debug::LogErrorFormat("{0} initialization error: {1} \n StackTrace {2}", info.Name, MessageOf(error),
                          std::string());
    Debug::LogException(error);
    try {
        // The report is given only the module's name, such as "Store initialization"; the message
        // of the error itself goes to the log above.
        const InitializeModuleException report(info.Name + " initialization");
        Platform::Sdk::Crashlytics::Instance().LogException(InitializeModuleException::kFullTypeName,
                                                            report.what());
    } catch (const std::exception& e) {
        Debug::LogError("Crash reporter call failed: " + ExceptionText::Full(e));
    }
}

void TarrowInitializer::RaiseEach(const Event<>& event, std::string_view eventName) {
    event.RaiseEach([&](const Event<>::Listener& listener, std::exception_ptr error) {
        Debug::LogError("TarrowInitializer: a listener of " + std::string(eventName) + " (" +
                        listener.Name() + ") failed: " + ExceptionText::Full(error));
    });
}

void TarrowInitializer::WriteStartupLines() {
    try {
        auto& crashlytics = Platform::Sdk::Crashlytics::Instance();
        crashlytics.Log("QV " + Versioning::Version::Get());
        crashlytics.Log(Modules::InstallationInfo::InstallationInfo::InfoString());
    } catch (const std::exception& e) {
        Debug::LogError("Crash reporter call failed: " + ExceptionText::Full(e));
    }
}

Engine::Routine TarrowInitializer::InitializeRoutine() {
    // Once the synchronous group is done, a further start ends here and raises no event a second
    // time.
    if (initialized_) co_return;
    WriteStartupLines();
    // Does nothing after Initialize, which has already collected the modules; the tables are
    // filled here only if that has not happened.
    CollectModules();
    // The loop goes over a copy, because an init action, or other code running while the routine
    // waits, may add a module, and growing the vector would invalidate the loop's iterators. A
    // module added now is not initialised in this pass.
    const ModuleTable synchronous = modules_;
    for (const auto& info : synchronous) co_await InitializeModule(info);
    // Set before the event, so that listeners asking Initialized() get true.
    initialized_ = true;
    RaiseEach(OnInitialized, "OnInitialized");
    // Copied only after OnInitialized, so an asynchronous module added by one of its listeners is
    // still initialised. Its factory is not called, though, since CreateInstances has already run.
    const ModuleTable asynchronous = asynchronousModules_;
    for (const auto& info : asynchronous) co_await InitializeModule(info);
    asyncInitialized_ = true;
    RaiseEach(OnAsyncInitialized, "OnAsyncInitialized");
}

// The pointer is taken by value, so the routine keeps the module's entry alive across its waits
// even if the entry is replaced in the table.
Engine::Routine TarrowInitializer::InitializeModule(ModuleInfoPtr info) {
    const ModuleStatus current = info->GetStatus();
    // Only Ready and Disabled are skipped. A module marked Error, for instance by a failed
    // factory, still gets its action run.
    if (current == ModuleStatus::Ready || current == ModuleStatus::Disabled) co_return;
    info->SetInitializingStatus(ModuleStatus::Initializing);
    Debug::Log("InitializeModule " + info->Name);
    // An instance that reports a status becomes its own provider unless one was given. It is
    // attached before the action runs, so that Ready, Disabled or Error below can reach a module
    // that takes its status from outside. The lambda holds a handle, and once that is empty
    // GetStatus returns to the recorded status.
    if (!info->StatusProvider && dynamic_cast<IModuleStatus*>(info->Instance.Get())) {
        info->StatusProvider = [instance = info->Instance]() -> IModuleStatus* {
            return dynamic_cast<IModuleStatus*>(instance.Get());
        };
    }
    bool failed = false;
    try {
        info->Initialize();
    } catch (const DisableModuleException&) {
        // A module that opts out this way is no failure: nothing is logged as an error or sent to
        // the crash reporter.
        info->SetInitializingStatus(ModuleStatus::Disabled);
        failed = true;
    } catch (...) {
        SetModuleException(*info, std::current_exception());
        failed = true;
    }
    if (failed) co_return;

    // Only Firebase and RemoteConfigSystem hold up the sequence after their action has returned.
    // Later modules are passed the remote configuration, and in its own group they start only
    // after its first fetch is done.
    if (Engine::Handle<FirebaseModule> firebase = dynamic_cast<FirebaseModule*>(info->Instance.Get())) {
        Debug::Log("Waiting Firebase module being initialized...", kCyan);
        // An empty handle also ends the wait, so a module destroyed meanwhile does not block the
        // modules behind it. There is no time limit here: the module itself has to report that it
        // has finished.
        co_await Engine::Wait::Until([firebase] { return !firebase || firebase->InitializationFinished(); });
        Debug::Log("Firebase module initialization finished", kCyan);
    } else if (Engine::Handle<RemoteConfigSystem> remoteConfig =
                   dynamic_cast<RemoteConfigSystem*>(info->Instance.Get())) {
        Debug::Log("Waiting Remote config being initializing...");
        co_await Engine::Wait::Until(
            [remoteConfig] { return !remoteConfig || remoteConfig->InitialFetchDone(); });
        Debug::Log("Remote Config initialization finished");
    }
    // Marks the end of this step in the sequence. A provider that keeps its own status still
    // decides what GetStatus returns, so Ads can be recorded as Ready here while it reports that
    // it is still initialising.
    info->SetInitializingStatus(ModuleStatus::Ready);
}

}  // namespace Tarrow
