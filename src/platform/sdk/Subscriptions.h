#pragma once
// Desktop stand-in for the store's subscription service: which VIP plans are active, whether the
// service is ready (or failed to start), notices of plans just granted, and the player's type. The app
// reads <data folder>/sdk/subscriptions.json at start, e.g.
//   {"Ready": true, "Failure": "", "ActivePlans": ["vip_monthly"], "PlayerType": "Vip"}
// (every member optional; none: ready, no plan, Free). Tests script it through the setters. Signals
// and notices are delivered on the caller's thread, which is the main thread in the app.
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Platform::Sdk {

enum class SubscriptionPlayerType { Free = 0, Premium = 1, Vip = 2 };

class Subscriptions {
public:
    static constexpr const char* kFileName = "sdk/subscriptions.json";
    // Far above any real plan list; a larger file is refused before it costs start-up time and memory.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    static Subscriptions& Instance();

    // Reads the file under the folder; a missing file keeps the defaults, a broken one is logged and
    // keeps them too. Empty: the defaults.
    void SetDataFolder(const std::string& dataFolder);

    bool IsActive(const std::string& planId) const;
    bool IsReady() const { return ready_; }
    SubscriptionPlayerType PlayerType() const { return playerType_; }

    // Listeners stay until Reset.
    void OnReady(std::function<void()> listener) { readyListeners_.push_back(std::move(listener)); }
    void OnFailure(std::function<void(const std::string&)> listener) {
        failureListeners_.push_back(std::move(listener));
    }
    void OnGranted(std::function<void(const std::string&)> listener) {
        grantListeners_.push_back(std::move(listener));
    }

    // Scripting: the service becomes ready or fails (once each; later calls do nothing), a plan is
    // bought (active and announced) or ends.
    void BecomeReady();
    void Fail(const std::string& error);
    void Grant(const std::string& planId);
    void SetActive(const std::string& planId, bool active);
    void SetPlayerType(SubscriptionPlayerType type) { playerType_ = type; }
    // The service has not answered yet: BecomeReady or Fail end the wait.
    void Hold() {
        ready_ = false;
        failed_ = false;
    }
    // Back to the defaults with no listeners.
    void Reset();

private:
    Subscriptions() = default;

    bool ready_ = true;
    bool failed_ = false;
    std::set<std::string, std::less<>> active_;
    SubscriptionPlayerType playerType_ = SubscriptionPlayerType::Free;
    std::vector<std::function<void()>> readyListeners_;
    std::vector<std::function<void(const std::string&)>> failureListeners_;
    std::vector<std::function<void(const std::string&)>> grantListeners_;
};

}  // namespace Platform::Sdk
