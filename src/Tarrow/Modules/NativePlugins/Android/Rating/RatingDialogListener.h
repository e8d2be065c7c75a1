/*
 * Joins two roles in one object: Java calls it as a proxy, and C++ code subscribes to it through
 * the interface. Invoke picks the event, and the accessors hand out the same event members for
 * subscribing.
 */
#pragma once
// The Java callback object of one star dialog; each Java callback raises its event on the calling thread.

#include "Tarrow/Modules/NativePlugins/Android/Rating/IRatingDialogListener.h"
#include "platform/android/AndroidJavaProxy.h"

namespace Tarrow::Modules::NativePlugins::Android::Rating {

// Held by shared pointer when passed to ShowRatingDialog.
class RatingDialogListener final : public Platform::Android::AndroidJavaProxy, public IRatingDialogListener {
public:
    RatingDialogListener();

    // Returns the member itself, not a copy, so handlers added through it are the ones Invoke
    // raises. The reference is valid only while the listener lives.
    Event<const IRatingDialogListener&, const OnRatingChangedEventArgs&>& OnRatingChanged() override {
        return onRatingChanged_;
    }
    PlainEvent& OnNegativeClicked() override { return onNegativeClicked_; }
    PlainEvent& OnNeutralClicked() override { return onNeutralClicked_; }
    Event<const IRatingDialogListener&, const OnPositiveClickedEventArgs&>& OnPositiveClicked() override {
        return onPositiveClicked_;
    }
    PlainEvent& OnCancelClicked() override { return onCancelClicked_; }

protected:
    // Protected, since calls come in through the proxy base and not from subscribers.
    Platform::Android::JavaValue Invoke(std::string_view method, const Platform::Android::JavaArgs& arguments) override;

private:
    // Carries the stars with each change, unlike the plain events, which pass only the sender.
    Event<const IRatingDialogListener&, const OnRatingChangedEventArgs&> onRatingChanged_;
    PlainEvent onNegativeClicked_;
    PlainEvent onNeutralClicked_;
    // Carries the final stars, so a handler need not remember the last change.
    Event<const IRatingDialogListener&, const OnPositiveClickedEventArgs&> onPositiveClicked_;
    PlainEvent onCancelClicked_;
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
