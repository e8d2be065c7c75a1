/*
 * Moves values through three maps: a fetch fills fetched_ from the server file, ActivateAsync
 * copies fetched_ to active_, and readers look in active_ before defaults_. A fetched value is
 * therefore invisible until it is activated. One mutex guards the maps, the fetch info and the
 * timing; it is held for short scopes and released before the file is read or a caller's done
 * runs. Only fetches go through Deliver, which can put a delay in front of Answer.
 */
#include "FirebaseRemoteConfig.h"

#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/LogSink.h"

namespace Platform::Sdk {

FirebaseRemoteConfig::FirebaseRemoteConfig() : SdkStandIn("firebase_remote_config") {}

FirebaseRemoteConfig& FirebaseRemoteConfig::Instance() {
    static FirebaseRemoteConfig remoteConfig;
    return remoteConfig;
}

void FirebaseRemoteConfig::SetDataFolder(std::string dataFolder) {
    std::lock_guard lock(mutex_);
    dataFolder_ = std::move(dataFolder);
}

void FirebaseRemoteConfig::SetTiming(Now now, After after) {
    std::lock_guard lock(mutex_);
    now_ = std::move(now);
    after_ = std::move(after);
}

void FirebaseRemoteConfig::Deliver(std::string_view method, std::chrono::nanoseconds delay,
                                   std::function<void(bool)> answer) {
    // Copied under the lock and called outside it, so a timer function may call back into this
    // class without deadlock.
    After after;
    {
        std::lock_guard lock(mutex_);
        after = after_;
    }
    if (delay <= std::chrono::nanoseconds::zero() || !after) {
        if (delay > std::chrono::nanoseconds::zero())
            LogSink::Instance().Error("FirebaseRemoteConfig: no timing set, the delayed answer comes at once");
        Answer(method, std::move(answer));
        return;
    }
    // Answer is reached only once the delay is over. The closure moves its answer out, hence
    // mutable, and is good for a single run.
    after(delay, [this, method = std::string(method), answer = std::move(answer)]() mutable {
        Answer(method, std::move(answer));
    });
}

void FirebaseRemoteConfig::SetDefaultsAsync(Values defaults, std::function<void(bool)> done) {
    std::vector<SdkValue> arguments;
    // Keys and values alternate in the map's sorted key order, so the record does not depend on
    // the order of insertion.
    for (const auto& [key, value] : defaults) {
        arguments.emplace_back(key);
        arguments.emplace_back(value);
    }
    RecordCall("SetDefaultsAsync", std::move(arguments));
    Answer("SetDefaultsAsync", [this, defaults = std::move(defaults), done = std::move(done)](bool ok) {
        // Success replaces the whole map instead of merging into it, so keys absent from the new
        // defaults are gone; failure leaves the old defaults.
        if (ok) {
            std::lock_guard lock(mutex_);
            defaults_ = defaults;
        }
        if (done) done(ok);
    });
}

std::optional<FirebaseRemoteConfig::Values> FirebaseRemoteConfig::ReadServer() const {
    std::string folder;
    {
        std::lock_guard lock(mutex_);
        folder = dataFolder_;
    }
    // An empty map and nullopt mean different things to FetchAsync: the first is a successful
    // fetch that clears fetched_, the second turns the fetch into a Failure and leaves fetched_
    // alone.
    if (folder.empty()) return Values{};
    const std::string path = Files::Join(folder, kServerFileName);
    auto text = Files::ReadText(path);
    if (!text) return Values{};
    try {
        auto json = JsonText::Parse(*text);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        Values values;
        // For example {"a": 5, "b": "x"} gives "5" and "x"; dump() on the string would have kept
        // its quotes.
        for (const auto& [key, value] : json.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        return values;
    } catch (const std::exception& e) {
        LogSink::Instance().Error("FirebaseRemoteConfig: the server file " + path + " is unreadable: " + e.what());
        return std::nullopt;
    }
}

void FirebaseRemoteConfig::FetchAsync(std::chrono::nanoseconds cacheExpiration, std::function<void(bool)> done) {
    // The cast drops fractions: 1500 ms is recorded as 1. The cache test below uses the full
    // value.
    RecordCall("FetchAsync",
               {std::int64_t{std::chrono::duration_cast<std::chrono::seconds>(cacheExpiration).count()}});
    std::chrono::nanoseconds delay;
    {
        std::lock_guard lock(mutex_);
        // The delay is fixed at the time of the call, while throttle, cache and server file are
        // looked at when the answer runs.
        delay = fetchDelay_;
    }
    Deliver("FetchAsync", delay, [this, cacheExpiration, done = std::move(done)](bool ok) {
        // Takes the mutex itself, so it must be called with the mutex released.
        auto finish = [&](LastFetchStatus status, FetchFailureReason reason) {
            std::lock_guard lock(mutex_);
            lastFetchStatus_ = status;
            lastFailureReason_ = reason;
        };
        std::optional<std::chrono::nanoseconds> now;
        bool throttled = false;
        bool cached = false;
        {
            std::lock_guard lock(mutex_);
            // The clock runs under the lock, so the function given to SetTiming must not call into
            // this class.
            if (now_) now = now_();
            throttled = throttledUntil_ && std::chrono::system_clock::now() < *throttledUntil_;
            // The throttle goes by the wall clock and the cache by now_; without now_ nothing
            // counts as cached. With a fetch at 100 s and an expiration of 60 s, a fetch at 159 s
            // is cached and one at 160 s reads the file again. An expiration of zero bypasses the
            // cache.
            cached = now && lastSuccessfulFetch_ && cacheExpiration > std::chrono::nanoseconds::zero() &&
                     *now - *lastSuccessfulFetch_ < cacheExpiration;
        }
        // The order sets the priority: a failed answer beats the throttle, and the throttle beats
        // the cache.
        if (!ok) {
            finish(LastFetchStatus::Failure, FetchFailureReason::Error);
        } else if (throttled) {
            finish(LastFetchStatus::Failure, FetchFailureReason::Throttled);
        } else if (cached) {
            // A cache hit leaves lastSuccessfulFetch_ alone, so repeated hits do not extend the
            // expiration. Invalid is the reason that goes with Success.
            finish(LastFetchStatus::Success, FetchFailureReason::Invalid);
        } else if (auto server = ReadServer()) {
            {
                std::lock_guard lock(mutex_);
                fetched_ = std::move(*server);
                // Without a clock this stores none.
                lastSuccessfulFetch_ = now;
            }
            finish(LastFetchStatus::Success, FetchFailureReason::Invalid);
        } else {
            finish(LastFetchStatus::Failure, FetchFailureReason::Error);
        }
        // The task itself completes; the outcome is in the fetch info, as with the real SDK.
        if (done) done(true);
    });
}

void FirebaseRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    RecordCall("ActivateAsync", {});
    Answer("ActivateAsync", [this, done = std::move(done)](bool ok) {
        if (ok) {
            std::lock_guard lock(mutex_);
            // A copy, so activating again without a new fetch gives the same values. Before the
            // first successful fetch it leaves active_ empty and the defaults show through.
            active_ = fetched_;
        }
        if (done) done(ok);
    });
}

std::vector<std::string> FirebaseRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    Values all = defaults_;
    // Overlaying the active values on a copy of the defaults yields each key once, in sorted
    // order.
    for (const auto& [key, value] : active_) all[key] = value;
    std::vector<std::string> keys;
    for (const auto& entry : all) keys.push_back(entry.first);
    return keys;
}

std::string FirebaseRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // Presence decides, not content: an active empty text still hides the default.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

LastFetchStatus FirebaseRemoteConfig::GetLastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return lastFetchStatus_;
}

FetchFailureReason FirebaseRemoteConfig::GetLastFetchFailureReason() const {
    std::lock_guard lock(mutex_);
    return lastFailureReason_;
}

std::chrono::system_clock::time_point FirebaseRemoteConfig::GetThrottledEndTime() const {
    std::lock_guard lock(mutex_);
    // The clock's epoch means no throttle was set. A throttle that has run out still reports its
    // end time.
    return throttledUntil_.value_or(std::chrono::system_clock::time_point{});
}

void FirebaseRemoteConfig::SetFetchDelay(std::chrono::nanoseconds delay) {
    std::lock_guard lock(mutex_);
    fetchDelay_ = delay;
}

void FirebaseRemoteConfig::SetThrottledUntil(std::optional<std::chrono::system_clock::time_point> end) {
    std::lock_guard lock(mutex_);
    throttledUntil_ = end;
}

void FirebaseRemoteConfig::Reset() {
    ResetScripts();
    std::lock_guard lock(mutex_);
    // Timing goes too, so SetTiming has to be called again before a delayed or cached fetch can
    // work. The data folder stays.
    now_ = {};
    after_ = {};
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    lastSuccessfulFetch_.reset();
    lastFetchStatus_ = LastFetchStatus::Success;
    lastFailureReason_ = FetchFailureReason::Invalid;
    fetchDelay_ = {};
    throttledUntil_.reset();
}

}  // namespace Platform::Sdk
