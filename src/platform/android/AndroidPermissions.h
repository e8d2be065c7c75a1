#pragma once
// The engine's Android runtime-permission request as the desktop offers it, for the notification
// permission. The state starts as the device profile gives it; with a state file the answers survive a
// restart, as a phone keeps them (an unreadable file is logged, set aside and the profile's state used).
// A request that Android would answer at once (granted already, declined for good, below Android 13) is
// answered at once; otherwise it waits for the person's answer (or a test's scripted one). Answers are
// delivered on the Java callback thread, as Android's are.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DeviceProfile.h"
#include "platform/android/JavaThread.h"

namespace Platform::Android {

class AndroidPermissions {
public:
    static constexpr int kFirstApiWithNotificationPermission = 33;
    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    struct Callbacks {
        std::function<void(const std::string&)> PermissionGranted;
        std::function<void(const std::string&)> PermissionDenied;
        std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
    };
    enum class Answer { Allow, Deny };

    AndroidPermissions(std::shared_ptr<DeviceProfile> profile, JavaThread& callbackThread,
                       std::string stateFile = {});

    bool HasUserAuthorizedPermission(std::string_view permission) const;
    void RequestUserPermission(std::string_view permission, Callbacks callbacks);

    // What the notifications helper reads: Android's rationale flag and the app's notification switch.
    bool ShouldShowRequestPermissionRationale() const;
    bool AreNotificationsEnabled() const;

    // The question on screen, waiting for an answer.
    bool HasPendingRequest() const;
    void AnswerPending(Answer answer);
    // Every later question is answered so at once; none lets them wait again.
    void SetScriptedAnswer(std::optional<Answer> answer);
    int QuestionsShown() const;

private:
    bool Below13() const { return profile_->SdkLevel < kFirstApiWithNotificationPermission; }
    void Deliver(Answer answer, const Callbacks& callbacks);  // with the lock held
    void Persist() const;

    std::shared_ptr<DeviceProfile> profile_;
    JavaThread& callbackThread_;
    std::string stateFile_;
    mutable std::mutex mutex_;
    std::optional<Callbacks> pending_;
    std::string pendingPermission_;
    std::optional<Answer> scripted_;
    int questionsShown_ = 0;
};

}  // namespace Platform::Android
