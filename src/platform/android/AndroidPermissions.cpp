/*
 * Answers permission questions from the device profile's SDK level and stored state, and posts
 * each outcome to the callback thread. A request whose result is settled is answered at once, a
 * scripted one goes straight to Deliver, and any other parks its callbacks in pending_ until
 * AnswerPending takes them. Deliver turns an answer into the next state, posts the matching
 * callback and saves the state. The refusals so far are held in the state itself, so a restored
 * file also restores how close the app is to the final refusal.
 */
#include "platform/android/AndroidPermissions.h"

#include "platform/Files.h"
#include "platform/LogSink.h"

namespace Platform::Android {

namespace {
// The file holds the text of a single state, so a small limit on the read is enough.
constexpr std::size_t kMaxStateBytes = 256;
}

AndroidPermissions::AndroidPermissions(std::shared_ptr<DeviceProfile> profile, JavaThread& callbackThread,
                                       std::string stateFile)
    : profile_(std::move(profile)), callbackThread_(callbackThread), stateFile_(std::move(stateFile)) {
    if (stateFile_.empty()) return;
    auto text = Files::ReadText(stateFile_, kMaxStateBytes);
    // With no text read, the profile's own state stands and nothing is written.
    if (!text) return;
    if (auto state = ParseNotificationPermission(*text)) {
        profile_->NotificationPermissionState = *state;
        return;
    }
    const std::string aside = stateFile_ + ".corrupt";
    LogSink::Instance().Error("Android permissions: the saved answer in " + stateFile_ +
                              " does not read; it is kept as " + aside + " and the device profile's state used");
    Files::WriteText(aside, *text);
    // With the original gone, the next start does not stumble over the same text again.
    Files::Delete(stateFile_);
}

bool AndroidPermissions::HasUserAuthorizedPermission(std::string_view permission) const {
    std::lock_guard lock(mutex_);
    if (permission != kPostNotifications) return false;
    // Below 13 there is no runtime permission, so the settings switch decides.
    if (Below13()) return profile_->NotificationsEnabled;
    return profile_->NotificationPermissionState == NotificationPermission::Granted;
}

void AndroidPermissions::RequestUserPermission(std::string_view permission, Callbacks callbacks) {
    std::lock_guard lock(mutex_);
    const std::string name(permission);
    const auto state = profile_->NotificationPermissionState;
    // Other permission names also end here and are denied, whatever the switch says.
    if (permission != kPostNotifications || Below13()) {
        // Nothing to ask: an install-time permission is as the settings say.
        const bool granted = permission == kPostNotifications && profile_->NotificationsEnabled;
        callbackThread_.Post([callbacks, name, granted] {
            if (granted && callbacks.PermissionGranted) callbacks.PermissionGranted(name);
            if (!granted && callbacks.PermissionDenied) callbacks.PermissionDenied(name);
        });
        return;
    }
    if (state == NotificationPermission::Granted) {
        callbackThread_.Post([callbacks, name] {
            if (callbacks.PermissionGranted) callbacks.PermissionGranted(name);
        });
        return;
    }
    if (state == NotificationPermission::DeclinedForGood) {
        callbackThread_.Post([callbacks, name] {
            if (callbacks.PermissionDeniedAndDontAskAgain) callbacks.PermissionDeniedAndDontAskAgain(name);
        });
        return;
    }
    // Counts the requests that reach a question, including those a script answers; settled ones
    // returned above.
    ++questionsShown_;
    if (scripted_) {
        Deliver(*scripted_, callbacks);
        return;
    }
    // A second request while one shows replaces its callbacks, as only one dialog shows.
    pending_ = std::move(callbacks);
    pendingPermission_ = name;
}

bool AndroidPermissions::ShouldShowRequestPermissionRationale() const {
    std::lock_guard lock(mutex_);
    // True only between the first and the second refusal; not yet asked, granted and declined for
    // good all give false.
    return !Below13() && profile_->NotificationPermissionState == NotificationPermission::DeclinedOnce;
}

bool AndroidPermissions::AreNotificationsEnabled() const {
    std::lock_guard lock(mutex_);
    if (Below13()) return profile_->NotificationsEnabled;
    return profile_->NotificationPermissionState == NotificationPermission::Granted;
}

bool AndroidPermissions::HasPendingRequest() const {
    std::lock_guard lock(mutex_);
    return pending_.has_value();
}

void AndroidPermissions::AnswerPending(Answer answer) {
    std::lock_guard lock(mutex_);
    if (!pending_) return;
    // Taken out before delivery, so one answer serves one request and a second AnswerPending finds
    // nothing to do.
    Callbacks callbacks = std::move(*pending_);
    pending_.reset();
    Deliver(answer, callbacks);
}

void AndroidPermissions::SetScriptedAnswer(std::optional<Answer> answer) {
    std::lock_guard lock(mutex_);
    scripted_ = answer;
}

int AndroidPermissions::QuestionsShown() const {
    std::lock_guard lock(mutex_);
    return questionsShown_;
}

// Two denials in a row go from the first state to DeclinedOnce with PermissionDenied, then to
// DeclinedForGood with PermissionDeniedAndDontAskAgain. The posted functions copy the callbacks,
// because the caller's own may be gone when they run.
void AndroidPermissions::Deliver(Answer answer, const Callbacks& callbacks) {
    auto& state = profile_->NotificationPermissionState;
    const std::string name = kPostNotifications;
    if (answer == Answer::Allow) {
        state = NotificationPermission::Granted;
        callbackThread_.Post([callbacks, name] {
            if (callbacks.PermissionGranted) callbacks.PermissionGranted(name);
        });
    } else if (state == NotificationPermission::DeclinedOnce) {
        // A second refusal is final: Android asks no more.
        state = NotificationPermission::DeclinedForGood;
        callbackThread_.Post([callbacks, name] {
            if (callbacks.PermissionDeniedAndDontAskAgain) callbacks.PermissionDeniedAndDontAskAgain(name);
        });
    } else {
        state = NotificationPermission::DeclinedOnce;
        callbackThread_.Post([callbacks, name] {
            if (callbacks.PermissionDenied) callbacks.PermissionDenied(name);
        });
    }
    Persist();
}

void AndroidPermissions::Persist() const {
    if (stateFile_.empty()) return;
    // A failed write is only logged; the answer still holds in memory for this run.
    if (!Files::WriteText(stateFile_, ToString(profile_->NotificationPermissionState)))
        LogSink::Instance().Error("Android permissions: the answer could not be written to " + stateFile_);
}

}  // namespace Platform::Android
