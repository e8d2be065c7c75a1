/*
 * Holds the scripted state of the subscription service and calls listeners directly from the
 * method that changes it. Ready and failed are never both set; with neither set the service is
 * still pending, and only then do BecomeReady and Fail act. There is no lock, so calls must not
 * overlap across threads.
 */
#include "platform/sdk/Subscriptions.h"

#include <stdexcept>

#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/LogSink.h"

namespace Platform::Sdk {

Subscriptions& Subscriptions::Instance() {
    static Subscriptions instance;
    return instance;
}

void Subscriptions::SetDataFolder(const std::string& dataFolder) {
    // Drops the listeners as well, so they have to be registered after this call.
    Reset();
    if (dataFolder.empty()) return;
    const std::string path = Files::Join(dataFolder, kFileName);
    const auto text = Files::ReadText(path, kMaxFileBytes);
    if (!text) return;
    try {
        const auto json = JsonText::Parse(*text);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        // Values are gathered in locals and assigned only once all have parsed, so an error
        // halfway leaves the defaults whole.
        bool ready = true;
        std::string failure;
        std::set<std::string, std::less<>> active;
        SubscriptionPlayerType type = SubscriptionPlayerType::Free;
        if (json.contains("Ready")) ready = json.at("Ready").get<bool>();
        if (json.contains("Failure")) failure = json.at("Failure").get<std::string>();
        if (json.contains("ActivePlans"))
            for (const auto& plan : json.at("ActivePlans")) active.insert(plan.get<std::string>());
        if (json.contains("PlayerType")) {
            const auto name = json.at("PlayerType").get<std::string>();
            if (name == "Free") type = SubscriptionPlayerType::Free;
            else if (name == "Premium") type = SubscriptionPlayerType::Premium;
            else if (name == "Vip") type = SubscriptionPlayerType::Vip;
            else throw std::runtime_error("unknown player type \"" + name + "\"");
        }
        // A scripted failure is a service that never became ready.
        ready_ = ready && failure.empty();
        // "Failure": "x" gives failed even beside "Ready": true, while "Ready": false alone leaves
        // the service pending.
        failed_ = !failure.empty();
        active_ = std::move(active);
        playerType_ = type;
    } catch (const std::exception& e) {
        LogSink::Instance().Error("Subscriptions: " + path + " is unreadable, using ready, no plan, Free: " +
                                  e.what());
    }
}

bool Subscriptions::IsActive(const std::string& planId) const {
    return active_.contains(planId);
}

void Subscriptions::BecomeReady() {
    // Ready is the default, so this does nothing unless Hold or the file made the service pending.
    if (ready_ || failed_) return;
    ready_ = true;
    // Iterates over a copy, because a listener may register another or call Reset, which would
    // invalidate the loop.
    const auto listeners = readyListeners_;
    for (const auto& listener : listeners) listener();
}

void Subscriptions::Fail(const std::string& error) {
    if (ready_ || failed_) return;
    failed_ = true;
    const auto listeners = failureListeners_;
    for (const auto& listener : listeners) listener(error);
}

void Subscriptions::Grant(const std::string& planId) {
    // Added before the notice, so a listener already sees the plan as active. A plan that was
    // active before is announced again.
    active_.insert(planId);
    const auto listeners = grantListeners_;
    for (const auto& listener : listeners) listener(planId);
}

// Changes the plan silently, unlike Grant; ending a plan that is not active does nothing.
void Subscriptions::SetActive(const std::string& planId, bool active) {
    if (active)
        active_.insert(planId);
    else
        active_.erase(planId);
}

void Subscriptions::Reset() {
    ready_ = true;
    failed_ = false;
    active_.clear();
    playerType_ = SubscriptionPlayerType::Free;
    readyListeners_.clear();
    failureListeners_.clear();
    grantListeners_.clear();
}

}  // namespace Platform::Sdk
