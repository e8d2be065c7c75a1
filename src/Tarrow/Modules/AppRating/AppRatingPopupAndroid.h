#pragma once
// The Android prompt: the rating plug-in's star dialog, then for one to three stars an offer to write a
// feedback e-mail, for four or five a question leading to the store page; no stars shows a notice and
// the dialog again. The plug-in answers on its own thread: every answer waits for the main thread
// before the prompt reacts, and the answers it reports are raised there.

#include <memory>
#include <string>

#include "Tarrow/Modules/AppRating/IAppRatingCustomPopup.h"
#include "Tarrow/Modules/AppRating/IAppRatingPopup.h"

namespace Tarrow::Modules::AppRating {

class AppRatingPopupAndroid final : public IAppRatingPopup,
                                    public IAppRatingCustomPopup,
                                    public std::enable_shared_from_this<AppRatingPopupAndroid> {
public:
    static constexpr const char* EnjoyingTitleKey = "qv_android_rating_popup_enjoying_title";
    static constexpr const char* EnjoyingTitleFallback = "Enjoying {0}?";
    static constexpr const char* EnjoyingMessageKey = "qv_android_rating_popup_enjoying_message";
    static constexpr const char* EnjoyingPositiveKey = "qv_android_rating_popup_enjoying_positive_button";
    static constexpr const char* EnjoyingNegativeKey = "qv_android_rating_popup_enjoying_negative_button";
    static constexpr const char* EnjoyingNeutralKey = "qv_android_rating_popup_enjoying_neutral_button";
    static constexpr const char* NotifyMessageKey = "qv_android_rating_popup_notify_message";
    static constexpr const char* NotifyButtonKey = "qv_android_rating_popup_notify_button";
    static constexpr const char* EmailQuestionMessageKey = "qv_android_rating_popup_email_question_message";
    static constexpr const char* EmailQuestionButtonKey = "qv_android_rating_popup_email_question_button";
    static constexpr const char* EmailSubjectKey = "qv_android_rating_popup_email_subject";
    static constexpr const char* EmailSubjectFallback = "Feedback {0} Android v{1} ({2} stars)";
    static constexpr const char* ReviewTitleKey = "qv_android_rating_popup_review_title";
    static constexpr const char* ReviewMessageKey = "qv_android_rating_popup_review_message";
    static constexpr const char* ReviewPositiveKey = "qv_android_rating_popup_review_positive_button";
    static constexpr const char* ReviewNegativeKey = "qv_android_rating_popup_review_negative_button";
    // Above this many stars the player is sent to the store.
    static constexpr int EmailMaxStars = 3;

    void ShowRatingPopup() override;
    Event<>& OnRated() override { return onRated_; }
    Event<>& OnNeverRemind() override { return onNeverRemind_; }
    Event<>& OnRemindMeLater() override { return onRemindMeLater_; }

    // The e-mail's subject for that many stars.
    static std::string EmailSubject(int stars);

private:
    void ShowDialog();
    void OnStarsChosen(int stars);

    Event<> onRated_;
    Event<> onNeverRemind_;
    Event<> onRemindMeLater_;
};

}  // namespace Tarrow::Modules::AppRating
