/*
 * Leads the player from the star dialog to an e-mail or the store, one main-thread task at a time.
 * ShowRatingPopup schedules ShowDialog, whose listener passes each button through OnMain to an
 * event or to OnStarsChosen. The callbacks that need the prompt hold it weakly, so an open dialog
 * does not keep it alive. The object must be owned by a shared_ptr: without one weak_from_this is
 * empty and no dialog appears.
 */
#include "Tarrow/Modules/AppRating/AppRatingPopupAndroid.h"

#include <functional>

#include "Tarrow/Native/AndroidDeclination.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Modules/NativePlugins/Android/PackageManager.h"
#include "Tarrow/Modules/NativePlugins/Android/Rating/AndroidAppRating.h"
#include "Tarrow/Modules/NativePlugins/Android/Rating/RatingDialogListener.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "localization/LocalizationController.h"

namespace Tarrow::Modules::AppRating {

namespace {

using Quorvin::Localization::Core::LocalizationController;
using NativePlugins::Android::Rating::IRatingDialogListener;
using NativePlugins::Android::Rating::OnPositiveClickedEventArgs;
using NativePlugins::Android::Rating::RatingDialogListener;

std::string Text(const char* key) {
    return LocalizationController::Get(key);
}

// A prompt gone by the time an answer arrives ignores it.
std::function<void()> OnMain(std::weak_ptr<AppRatingPopupAndroid> popup,
                             std::function<void(AppRatingPopupAndroid&)> reaction) {
    return [popup = std::move(popup), reaction = std::move(reaction)] {
        // The weak pointer is locked inside the task, so a prompt destroyed between the answer and
        // the main thread's turn is noticed as well.
        ThreadManager::RunOnMainThread([popup, reaction] {
            if (auto self = popup.lock()) reaction(*self);
        });
    };
}

}  // namespace

void AppRatingPopupAndroid::ShowRatingPopup() {
    std::weak_ptr<AppRatingPopupAndroid> popup = weak_from_this();
    ThreadManager::RunOnMainThread([popup] {
        if (auto self = popup.lock()) self->ShowDialog();
    });
}

void AppRatingPopupAndroid::ShowDialog() {
    auto listener = std::make_shared<RatingDialogListener>();
    const std::weak_ptr<AppRatingPopupAndroid> popup = weak_from_this();
    listener->OnPositiveClicked().Subscribe(
        [popup](const IRatingDialogListener&, const OnPositiveClickedEventArgs& args) {
            // The stars are copied out of the arguments here, since the reaction runs later, when
            // the reference may no longer be valid.
            OnMain(popup, [stars = args.Rating](AppRatingPopupAndroid& self) { self.OnStarsChosen(stars); })();
        });
    // Closing the dialog counts the same as the neutral button: both start the cooldown, and
    // neither stops later prompts for good.
    const auto remindLater = [popup](const IRatingDialogListener&) {
        OnMain(popup, [](AppRatingPopupAndroid& self) { self.onRemindMeLater_.Raise(); })();
    };
    listener->OnNeutralClicked().Subscribe(remindLater);
    listener->OnCancelClicked().Subscribe(remindLater);
    listener->OnNegativeClicked().Subscribe([popup](const IRatingDialogListener&) {
        OnMain(popup, [](AppRatingPopupAndroid& self) { self.onNeverRemind_.Raise(); })();
    });
    const std::string title =
        LocalizationController::Get(EnjoyingTitleKey, EnjoyingTitleFallback, {LocalizationController::ProductName()})
            .value_or(EnjoyingTitleFallback);
    NativePlugins::Android::Rating::AndroidAppRating::ShowRatingDialog(
        title, Text(EnjoyingMessageKey), Text(EnjoyingPositiveKey), Text(EnjoyingNegativeKey), Text(EnjoyingNeutralKey),
        listener);
}

// The order of the arguments fixes the placeholders: {0} is the product name, {1} the app version
// and {2} the stars. Reordering them would garble every translated subject.
std::string AppRatingPopupAndroid::EmailSubject(int stars) {
    return LocalizationController::Get(EmailSubjectKey, EmailSubjectFallback,
                                       {LocalizationController::ProductName(), Native::Device().AppVersion,
                                        std::to_string(stars)})
        .value_or(EmailSubjectFallback);
}

void AppRatingPopupAndroid::OnStarsChosen(int stars) {
    using NativePopups::NativePopups;
    const std::weak_ptr<AppRatingPopupAndroid> popup = weak_from_this();
    if (stars <= 0) {
        // No rating yet: the record stays as it is and the stars are asked for again.
        NativePopups::Notify("", Text(NotifyMessageKey), Text(NotifyButtonKey), [popup] {
            if (auto self = popup.lock()) self->ShowRatingPopup();
        });
        return;
    }
    // Raised before the follow-up is shown, so the rating is recorded whatever the player does
    // next, even if the e-mail or the store is declined.
    onRated_.Raise();
    if (stars <= EmailMaxStars) {
        // Captures only the number of stars; EmailSubject is static, so the composer opens even if
        // the prompt is gone by then.
        NativePopups::Notify("", Text(EmailQuestionMessageKey), Text(EmailQuestionButtonKey), [stars] {
            ThreadManager::RunOnMainThread(
                [stars] { Native::OpenNativeEmailComposer(EmailSubject(stars), Native::GetEmailBody()); });
        });
        return;
    }
    // Reached with four stars or more. The bundle id is looked up when the player agrees, and the
    // negative button is given emptyCall, as the answer has already been reported.
    NativePopups::Question(
        Text(ReviewTitleKey), Text(ReviewMessageKey), Text(ReviewPositiveKey),
        [] {
            ThreadManager::RunOnMainThread([] {
                NativePlugins::Android::PackageManager::LaunchStoreForApp(AndroidDeclination::Current().BundleId);
            });
        },
        Text(ReviewNegativeKey), NativePopups::emptyCall);
}

}  // namespace Tarrow::Modules::AppRating
