/*
 * Holds the notification state in memory and writes all of it to a JSON file after each change;
 * the last intent, the clock and the failure countdown are not part of it. The constructor loads
 * the file through Parse, the counterpart of Print. No timer fires anything: whether a
 * notification is scheduled or displayed is worked out on request from its FireTimeMs, the clock
 * and the dismissal mark. The public members lock mutex_, while NowMs and Persist rely on the
 * caller holding it.
 */
#include "platform/android/AndroidNotificationCenter.h"

#include <chrono>
#include <limits>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/LogSink.h"

namespace Platform::Android {

namespace {

using Json = nlohmann::ordered_json;

// A state file larger than this is not a state this package wrote.
constexpr std::size_t kMaxStateBytes = 4 * 1024 * 1024;

// Returns a reference into the object, which must outlive it. The typed readers below go through
// here, and their messages name the key so that the constructor's log line tells what did not
// read.
const Json& Required(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) throw std::runtime_error(std::string("\"") + key + "\" is missing");
    return *found;
}

std::string Text(const Json& object, const char* key) {
    const Json& value = Required(object, key);
    if (!value.is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a string");
    return value.get<std::string>();
}

std::int64_t Whole(const Json& object, const char* key, std::int64_t low, std::int64_t high) {
    const Json& value = Required(object, key);
    if (!value.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    // The JSON library stores parsed non-negative integers as unsigned, and reading
    // 9223372036854775808 as int64 would wrap to the lowest negative, which passes when low is
    // kLongMin. Comparing as unsigned first catches that. It needs a high of at least 0, as a
    // negative one would turn into a huge limit.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    const std::int64_t number = value.get<std::int64_t>();
    if (number < low || number > high) throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return number;
}

bool Flag(const Json& object, const char* key) {
    const Json& value = Required(object, key);
    if (!value.is_boolean()) throw std::runtime_error(std::string("\"") + key + "\" is not true or false");
    return value.get<bool>();
}

const Json& Array(const Json& object, const char* key) {
    const Json& value = Required(object, key);
    if (!value.is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
    return value;
}

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

}  // namespace

AndroidNotificationCenter::AndroidNotificationCenter(std::string stateFile) : stateFile_(std::move(stateFile)) {
    // An empty path means memory only: nothing is loaded here, and Persist returns at once.
    if (stateFile_.empty()) return;
    auto text = Files::ReadText(stateFile_, kMaxStateBytes);
    if (!text) return;
    try {
        // Parse fills a State of its own and it is assigned only when complete, so a failure
        // halfway leaves no partly loaded state.
        state_ = Parse(*text);
    } catch (const std::exception& e) {
        const std::string aside = stateFile_ + ".corrupt";
        LogSink::Instance().Error("Android notifications: the saved state " + stateFile_ + " does not read (" +
                                  e.what() + "); it is kept as " + aside + " and the package starts empty");
        // The file itself is not touched here, but the next Persist overwrites it, hence the copy.
        Files::WriteText(aside, *text);
        state_ = State{};
    }
}

// A channel with a known Id replaces the earlier one in place, which keeps the order of first
// registration.
void AndroidNotificationCenter::RegisterNotificationChannel(const AndroidNotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    for (auto& existing : state_.Channels) {
        if (existing.Id == channel.Id) {
            existing = channel;
            Persist();
            return;
        }
    }
    state_.Channels.push_back(channel);
    Persist();
}

std::int32_t AndroidNotificationCenter::SendNotification(const AndroidNotification& notification,
                                                         std::string_view channelId) {
    std::lock_guard lock(mutex_);
    // With the countdown at 3, two sends pass and the third brings it to 0 and throws. Putting it
    // back to 1 makes each later send throw too, until FailSendsFrom is called again. The throw
    // comes before NextId moves, so a refused send uses up no number and saves nothing.
    if (sendsUntilFailure_ > 0 && --sendsUntilFailure_ == 0) {
        sendsUntilFailure_ = 1;
        throw std::runtime_error("android.os.RemoteException: the notification service refused the notification");
    }
    // The current number is handed out and NextId then advances: 2147483647 is still given, and
    // kFirstId follows it. NextId is compared before adding because the addition would overflow.
    const std::int32_t id = state_.NextId;
    // The package's numbers wrap as Java's int does, skipping the reserved 0 and negatives.
    state_.NextId = state_.NextId >= kIntMax ? kFirstId : state_.NextId + 1;
    state_.Saved.push_back({id, std::string(channelId), notification});
    Persist();
    return id;
}

void AndroidNotificationCenter::CancelAllScheduledNotifications() {
    std::lock_guard lock(mutex_);
    const std::int64_t now = NowMs();
    // A notification due exactly now counts as displayed and stays, matching the <= in
    // DisplayedNotifications.
    std::erase_if(state_.Saved, [now](const auto& saved) { return saved.Notification.FireTimeMs > now; });
    Persist();
}

void AndroidNotificationCenter::CancelAllDisplayedNotifications() {
    std::lock_guard lock(mutex_);
    const std::int64_t now = NowMs();
    // Displayed notifications are hidden by this mark rather than erased, so SavedNotifications
    // still returns them. With the mark at 1000, one due at 1000 is hidden and one due at 1001 can
    // show. The mark only moves forward, so a clock set back does not bring dismissed ones up
    // again.
    if (now > state_.DismissedUpToMs) state_.DismissedUpToMs = now;
    Persist();
}

std::optional<AndroidNotificationIntentData> AndroidNotificationCenter::GetLastNotificationIntent() const {
    std::lock_guard lock(mutex_);
    return lastIntent_;
}

std::vector<AndroidNotificationIntentData> AndroidNotificationCenter::SavedNotifications() const {
    std::lock_guard lock(mutex_);
    return state_.Saved;
}

std::vector<AndroidNotificationIntentData> AndroidNotificationCenter::DisplayedNotifications() const {
    std::lock_guard lock(mutex_);
    const std::int64_t now = NowMs();
    std::vector<AndroidNotificationIntentData> shown;
    for (const auto& saved : state_.Saved)
        if (saved.Notification.FireTimeMs <= now && saved.Notification.FireTimeMs > state_.DismissedUpToMs)
            shown.push_back(saved);
    return shown;
}

std::vector<AndroidNotificationChannel> AndroidNotificationCenter::Channels() const {
    std::lock_guard lock(mutex_);
    return state_.Channels;
}

void AndroidNotificationCenter::SetLastNotificationIntent(std::optional<AndroidNotificationIntentData> intent) {
    std::lock_guard lock(mutex_);
    lastIntent_ = std::move(intent);
}

// The function runs while mutex_ is held; an empty one brings back the system clock.
void AndroidNotificationCenter::SetClock(std::function<std::int64_t()> nowMs) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(nowMs);
}

// Counting starts at the next send, so 1 refuses that one already; 0 or less turns the refusals
// off.
void AndroidNotificationCenter::FailSendsFrom(int n) {
    std::lock_guard lock(mutex_);
    sendsUntilFailure_ = n > 0 ? n : 0;
}

std::int64_t AndroidNotificationCenter::NowMs() const {
    if (clock_) return clock_();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A failed write is logged and not thrown, so the change stands in memory, and the next Persist
// writes the full state again.
void AndroidNotificationCenter::Persist() const {
    if (stateFile_.empty()) return;
    if (!Files::WriteText(stateFile_, Print(state_)))
        LogSink::Instance().Error("Android notifications: the state could not be written to " + stateFile_);
}

// Each key written here is one that Parse requires, so a key renamed or dropped on one side makes
// the whole file unreadable to the other.
std::string AndroidNotificationCenter::Print(const State& state) {
    Json root = Json::object();
    root["NextId"] = state.NextId;
    root["DismissedUpTo"] = state.DismissedUpToMs;
    Json channels = Json::array();
    // The nested braces become a JSON object, not an array, because each inner pair starts with a
    // string.
    for (const auto& c : state.Channels)
        channels.push_back({{"Id", c.Id},
                            {"Name", c.Name},
                            {"Description", c.Description},
                            {"Group", c.Group},
                            {"Importance", c.Importance},
                            {"CanBypassDnd", c.CanBypassDnd},
                            {"CanShowBadge", c.CanShowBadge},
                            {"EnableLights", c.EnableLights},
                            {"EnableVibration", c.EnableVibration}});
    root["Channels"] = std::move(channels);
    Json saved = Json::array();
    for (const auto& s : state.Saved)
        saved.push_back({{"Id", s.Id},
                         {"Channel", s.Channel},
                         {"Title", s.Notification.Title},
                         {"Text", s.Notification.Text},
                         {"SmallIcon", s.Notification.SmallIcon},
                         {"LargeIcon", s.Notification.LargeIcon},
                         {"FireTime", s.Notification.FireTimeMs}});
    root["Saved"] = std::move(saved);
    return root.dump(2);
}

// One missing, mistyped or out-of-range member throws and so rejects the entire state, not just
// its entry.
AndroidNotificationCenter::State AndroidNotificationCenter::Parse(std::string_view text) {
    const Json root = JsonText::ParseObject(text);
    State state;
    // The bounds make the cast to int32 lossless and keep the next number at kFirstId or above.
    state.NextId = static_cast<std::int32_t>(Whole(root, "NextId", kFirstId, kIntMax));
    state.DismissedUpToMs = Whole(root, "DismissedUpTo", kLongMin, kLongMax);
    for (const Json& c : Array(root, "Channels")) {
        if (!c.is_object()) throw std::runtime_error("a channel is not an object");
        // The values are matched to the struct's members by position, and swapping two of the four
        // strings would still compile.
        state.Channels.push_back({Text(c, "Id"), Text(c, "Name"), Text(c, "Description"), Text(c, "Group"),
                                  static_cast<int>(Whole(c, "Importance", 0, 5)), Flag(c, "CanBypassDnd"),
                                  Flag(c, "CanShowBadge"), Flag(c, "EnableLights"), Flag(c, "EnableVibration")});
    }
    for (const Json& s : Array(root, "Saved")) {
        if (!s.is_object()) throw std::runtime_error("a notification is not an object");
        state.Saved.push_back({static_cast<std::int32_t>(Whole(s, "Id", kFirstId, kIntMax)), Text(s, "Channel"),
                               AndroidNotification{Text(s, "Title"), Text(s, "Text"), Text(s, "SmallIcon"),
                                                   Text(s, "LargeIcon"), Whole(s, "FireTime", kLongMin, kLongMax)}});
    }
    return state;
}

}  // namespace Platform::Android
