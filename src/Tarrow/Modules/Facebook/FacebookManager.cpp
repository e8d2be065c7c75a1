/*
 * Keeps app events in memory and in DataCache and feeds them to the Facebook SDK from the
 * per-frame update. LogAppEvent appends to the queue and saves it; Update hands events over in
 * order and saves again when the queue has changed. Initialize takes the status from
 * WaitingInitialization to Initializing and on to Ready or Error, either directly or through the
 * SDK's callback. Once the SDK is up, the current consent is pushed to it, and listeners repeat
 * that when the consent is given or withdrawn.
 */
#include "FacebookManager.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Modules/Consent/IWithdrawableConsentProvider.h"
#include "engine/Ui/EventSystem.h"
#include "engine/World.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::Modules::Facebook {

namespace {

using Platform::Sdk::Facebook;

// Names the consent listeners so that following the consent twice subscribes once.
const char kConsentTarget = 0;

// The target and name are the same on each call, which lets Unsubscribe find a listener made by an
// earlier call. The manager is looked up when the event fires, so the listener holds no pointer to
// a destroyed one.
Delegate<void()> ConsentListener() {
    return Delegate<void()>(&kConsentTarget, "FacebookManager.UpdateConsentStatus", [] {
        if (FacebookManager* manager = FacebookManager::Instance()) manager->UpdateConsentStatus();
    });
}

// The visit keeps each value's own type, so an integer reaches the SDK value as an integer and not
// as text or a double.
Facebook::ParameterMap ToSdk(const FacebookManager::ParameterMap& parameters) {
    Facebook::ParameterMap converted;
    for (const auto& [name, value] : parameters)
        converted.emplace(name, std::visit([](const auto& v) { return Platform::Sdk::SdkValue(v); }, value));
    return converted;
}

}  // namespace

InstanceSlot<FacebookManager>& FacebookManager::Slot() {
    static InstanceSlot<FacebookManager> slot;
    return slot;
}

// Calling it again returns the existing manager. Callers have to handle null, which is the answer
// when no world is running.
FacebookManager* FacebookManager::CreateInstance() {
    if (FacebookManager* existing = Instance()) return existing;
    Engine::World* world = Engine::World::Current();
    if (!world) {
        Debug::LogError("FacebookManager: no running world to create it in");
        return nullptr;
    }
    auto& object = world->CreateObject("Tarrow - FacebookManager");
    auto& manager = object.AddComponent<FacebookManager>();
    Slot().Set(&manager);
    world->DontDestroyOnLoad(object);
    return &manager;
}

void FacebookManager::OnDestroy() {
    // A manager that is not the registered one must leave the slot alone, or its destruction would
    // unregister the live instance.
    if (Slot().Holds(this)) Slot().ClearAfter([] {});
}

// Sends only the type name, with an empty message. A standard exception from the reporter is
// logged and goes no further, so the init and load failure paths can carry on.
void FacebookManager::ReportToCrashReporter(std::string_view typeName) {
    try {
        Platform::Sdk::Crashlytics::Instance().LogException(typeName, "");
    } catch (const std::exception& e) {
        Debug::LogError("Crash reporter call failed: " + ExceptionText::Full(e));
    }
}

void FacebookManager::Initialize() {
    if (status_ != ModuleStatus::WaitingInitialization) return;
    // Set before the SDK is called, so a second Initialize during the start-up returns at the
    // check above. An Error status is not reset either, so a failed start is not repeated.
    status_ = ModuleStatus::Initializing;
    auto& sdk = Facebook::Instance();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        status_ = ModuleStatus::Ready;
        Platform::Sdk::Crashlytics::Instance().Log("FB init SUCCESS");
        // The consent has to reach an SDK that was already up, too.
        FollowConsent();
    } else {
        // The callback may come after the manager is gone; the handle then gives null and the
        // answer is ignored.
        sdk.Init(InitParams, [handle = Engine::Handle<FacebookManager>(this)] {
            if (FacebookManager* manager = handle.Get()) manager->OnInitComplete();
        });
    }
    LoadQueue();
}

void FacebookManager::OnInitComplete() {
    auto& sdk = Facebook::Instance();
    if (!sdk.IsInitialized()) {
        // On this path the consent is not followed and the app is not activated.
        status_ = ModuleStatus::Error;
        ReportToCrashReporter(FacebookInitFailureException::kFullTypeName);
        return;
    }
    // The SDK's own UI must not take the scenes' event systems with it when it loads a scene.
    Engine::World& world = GetWorld();
    const auto eventSystems = world.FindObjectsOfType<Engine::Ui::EventSystem>(true);
    if (!eventSystems.empty()) {
        auto& holder = world.CreateObject("New Game Object");
        for (Engine::Ui::EventSystem* eventSystem : eventSystems) eventSystem->Owner().SetParent(&holder);
    }
    sdk.ActivateApp();
    status_ = ModuleStatus::Ready;
    Platform::Sdk::Crashlytics::Instance().Log("FB init SUCCESS");
    sdk.SetAutoLogAppEventsEnabled(true);
    FollowConsent();
}

// Pushes the current consent first, since the listeners only report later changes. Without a
// provider the flag stays false, so another call could still subscribe.
void FacebookManager::FollowConsent() {
    UpdateConsentStatus();
    if (followingConsent_) return;
    const auto& consent = Consent::ConsentManager::TargetedAds();
    if (!consent) return;
    consent->OnConsentGiven().Unsubscribe(ConsentListener());
    consent->OnConsentGiven().Subscribe(ConsentListener());
    consent->OnConsentWithdrawn().Unsubscribe(ConsentListener());
    consent->OnConsentWithdrawn().Subscribe(ConsentListener());
    followingConsent_ = true;
}

void FacebookManager::UpdateConsentStatus() {
    const auto& consent = Consent::ConsentManager::TargetedAds();
    // No provider counts as no consent, so both advertiser switches are turned off.
    const bool given = consent && consent->IsConsentGiven();
    auto& sdk = Facebook::Instance();
    sdk.SetAdvertiserTrackingEnabled(given);
    sdk.SetAdvertiserIDCollectionEnabled(given);
}

void FacebookManager::LoadQueue() {
    // Stays empty when nothing is stored or the read throws; the merge then starts from an empty
    // queue.
    std::optional<Data> loaded;
    try {
        loaded = DataCache::LoadData<Data>(DataId);
    } catch (const std::exception& e) {
        Debug::LogError("FacebookManager: the stored event queue cannot be read, a new one is made: " +
                        ExceptionText::Full(e));
        ReportToCrashReporter(FacebookLoadDataFailureException::kFullTypeName);
    }
    // Events logged before the load go after the stored ones.
    Data merged = loaded ? std::move(*loaded) : Data{};
    for (auto& event : data_.EventsQueue) merged.EventsQueue.push_back(std::move(event));
    data_ = std::move(merged);
}

void FacebookManager::SaveQueue() {
    try {
        // The version is written after the data, so a failed data save leaves the old version
        // number in place. The queue in memory is unaffected by a failure.
        DataCache::SaveData(DataId, data_, true);
        DataCache::SaveInt(VersionPrefs, CurrentVersion);
    } catch (const std::exception& e) {
        Debug::LogError("FacebookManager: the event queue cannot be saved: " + ExceptionText::Full(e));
    }
}

void FacebookManager::Enqueue(Event event) {
    data_.EventsQueue.push_back(std::move(event));
    SaveQueue();
}

void FacebookManager::LogAppEvent(const std::string& name) {
    // Neither overload sets ValueToSum; it is passed on in Update because a stored event can carry
    // one.
    Enqueue(Event{name, std::nullopt, std::nullopt});
}

void FacebookManager::LogAppEvent(const std::string& name, ParameterMap parameters) {
    Enqueue(Event{name, std::nullopt, std::move(parameters)});
}

// Hands over events from the front until one throws. With A, B, C queued and B failing, A is
// removed in the first frame; B fails again in the second and is dropped in the third, and C goes
// out in the fourth.
void FacebookManager::Update() {
    auto& queue = data_.EventsQueue;
    if (queue.empty()) return;
    auto& sdk = Facebook::Instance();
    size_t handed = 0;
    bool dropped = false;
    while (handed < queue.size()) {
        Event& event = queue[handed];
        try {
            sdk.LogAppEvent(event.Name, event.ValueToSum,
                            event.Parameters ? std::optional(ToSdk(*event.Parameters)) : std::nullopt);
            ++handed;
        } catch (const std::exception& e) {
            // The loop stops at the first failure, so the count rises at most once per frame and
            // later events cannot overtake this one.
            if (++event.FailedFrames < kMaxFailedFrames) break;
            Debug::LogError("FacebookManager: the event " + event.Name + " failed " +
                            std::to_string(kMaxFailedFrames) + " frames running and is dropped: " +
                            ExceptionText::Full(e));
            // Has to follow the log call, because the erase invalidates the reference to the
            // event. The events before this index keep their places, so the count of handed events
            // still holds for the erase below.
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(handed));
            dropped = true;
            // The rest waits for the next frame, in order.
            break;
        }
    }
    // Nothing left the queue, so the save is skipped; otherwise a failing event would cause a
    // write in each of its frames.
    if (handed == 0 && !dropped) return;
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(handed));
    SaveQueue();
}

}  // namespace Tarrow::Modules::Facebook

namespace Tarrow {

JsonSerializer::Json JsonConverter<Modules::Facebook::FacebookManager::Value>::Write(
    const Modules::Facebook::FacebookManager::Value& value, JsonSerializer::Writer&) {
    return std::visit([](const auto& v) { return JsonSerializer::Json(v); }, value);
}

// The JSON type picks the alternative: 3 becomes an int64, 3.5 a double and "3" a string. Other
// kinds, such as a boolean or null, go to Fail.
void JsonConverter<Modules::Facebook::FacebookManager::Value>::Read(
    const JsonSerializer::Json& json, Modules::Facebook::FacebookManager::Value& value, JsonSerializer::Reader&) {
    if (json.is_string())
        value = json.get<std::string>();
    else if (json.is_number_integer())
        value = json.get<std::int64_t>();
    else if (json.is_number_float())
        value = json.get<double>();
    else
        JsonSerializer::Reader::Fail("Parameters", "expected a number or a text");
}

}  // namespace Tarrow
