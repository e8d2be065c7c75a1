#pragma once
// The engine's Android local-notifications package as the desktop offers it: channels, notifications
// handed over for a fire time, the cancels, and the intent of the notification whose tap opened the app.
// Notifications keep their place in the saved list after they fire, as the package's saved list does;
// readers go by fire time. With a state file the channels and the saved list survive a restart, as a
// phone keeps them; an unreadable file is logged and set aside, and the package starts empty. Calls may
// come from any thread (the permission answer registers the channel on the Java side's thread).

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Android {

struct AndroidNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Group;
    int Importance = 3;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;

    bool operator==(const AndroidNotificationChannel&) const = default;
};

struct AndroidNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::int64_t FireTimeMs = 0;  // milliseconds since 1970-01-01 00:00 UTC

    bool operator==(const AndroidNotification&) const = default;
};

struct AndroidNotificationIntentData {
    std::int32_t Id = 0;
    std::string Channel;
    AndroidNotification Notification;

    bool operator==(const AndroidNotificationIntentData&) const = default;
};

class AndroidNotificationCenter {
public:
    static constexpr std::int32_t kFirstId = 1;

    // An empty path keeps everything in memory.
    explicit AndroidNotificationCenter(std::string stateFile = {});

    void RegisterNotificationChannel(const AndroidNotificationChannel& channel);
    // The package's own number for the notification.
    std::int32_t SendNotification(const AndroidNotification& notification, std::string_view channelId);
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications();
    std::optional<AndroidNotificationIntentData> GetLastNotificationIntent() const;

    // What the desktop keeps, for the notifications helper, the debug tools and tests.
    std::vector<AndroidNotificationIntentData> SavedNotifications() const;
    // Those whose fire time has come and that were not dismissed.
    std::vector<AndroidNotificationIntentData> DisplayedNotifications() const;
    std::vector<AndroidNotificationChannel> Channels() const;
    void SetLastNotificationIntent(std::optional<AndroidNotificationIntentData> intent);
    // The device clock in ms since 1970 UTC; none restores the system clock.
    void SetClock(std::function<std::int64_t()> nowMs);
    // Scripted failure: from the n-th send on (1-based, counted from now) every send throws; 0 stops it.
    void FailSendsFrom(int n);

    // The saved state as the state file holds it, and back; Parse raises std::runtime_error.
    struct State {
        std::int32_t NextId = kFirstId;
        std::vector<AndroidNotificationChannel> Channels;
        std::vector<AndroidNotificationIntentData> Saved;
        std::int64_t DismissedUpToMs = 0;  // displayed ones up to this fire time were dismissed
    };
    static std::string Print(const State& state);
    static State Parse(std::string_view text);

private:
    std::int64_t NowMs() const;
    void Persist() const;  // with the lock held

    mutable std::mutex mutex_;
    std::string stateFile_;
    State state_;
    std::optional<AndroidNotificationIntentData> lastIntent_;
    std::function<std::int64_t()> clock_;
    int sendsUntilFailure_ = 0;
};

}  // namespace Platform::Android
