/*
 * Passes rule names on to the analytics services through one senders object and reports when that
 * is possible. CreateInstance makes the single component, and Initialize then supplies the
 * senders. Until that happens the status is waiting and AreFrameworksReady is false, which callers
 * must check before SendEvent.
 */
#include "Tarrow/Modules/CustomEventLib/DefaultFrameworks.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "engine/World.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::CustomEvents {

DefaultFrameworks* DefaultFrameworks::CreateInstance() {
    if (DefaultFrameworks* existing = Slot().Get()) return existing;
    Engine::World* world = Engine::World::Current();
    if (!world) {
        Debug::LogError("DefaultFrameworks: no running world to create it in");
        return nullptr;
    }
    auto& object = world->CreateObject(std::string(ObjectName));
    auto& frameworks = object.AddComponent<DefaultFrameworks>();
    // Registered at once, so later calls return this component and create no second object.
    Slot().Set(&frameworks);
    world->DontDestroyOnLoad(object);
    return &frameworks;
}

void DefaultFrameworks::Initialize(std::shared_ptr<ICustomEventSenders> senders) {
    senders_ = std::move(senders);
    try {
        Platform::Sdk::Crashlytics::Instance().Log("Dtf init");
    } catch (const std::exception& e) {
        Debug::LogError("Crash reporter call failed: " + ExceptionText::Full(e));
    }
}

ModuleStatus DefaultFrameworks::Status() const {
    if (!senders_) return ModuleStatus::WaitingInitialization;
    return senders_->FacebookStatus().value_or(ModuleStatus::WaitingInitialization);
}

bool DefaultFrameworks::AreFrameworksReady() {
    // An empty status compares unequal to Ready, so it counts as not ready.
    return senders_ && senders_->FacebookStatus() == ModuleStatus::Ready;
}

// The senders run in a fixed order, and an exception from one skips those after it. The log line
// before each shows how far a send got.
bool DefaultFrameworks::SendEvent(const std::string& eventName) {
    CustomEventLib::Log("sf " + eventName);
    senders_->SendToFirebase(eventName);
    CustomEventLib::Log("sfb " + eventName);
    senders_->SendToFacebook(eventName);
    CustomEventLib::Log("sa " + eventName);
    senders_->SendToAppsFlyer(eventName);
    return true;
}

}  // namespace Tarrow::CustomEvents
