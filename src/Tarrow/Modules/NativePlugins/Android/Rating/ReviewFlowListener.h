#pragma once
// The Java callback object of one review flow; each Java callback raises its event on the calling thread.

#include "Tarrow/Modules/NativePlugins/Android/Rating/IReviewFlowListener.h"
#include "platform/android/AndroidJavaProxy.h"

namespace Tarrow::Modules::NativePlugins::Android::Rating {

class ReviewFlowListener final : public Platform::Android::AndroidJavaProxy, public IReviewFlowListener {
public:
    ReviewFlowListener();

    PlainEvent& OnRatingFinished() override { return onRatingFinished_; }
    Event<const IReviewFlowListener&, const OnRatingErrorEventArgs&>& OnRatingError() override {
        return onRatingError_;
    }
    PlainEvent& OnNoAppStoreInstalled() override { return onNoAppStoreInstalled_; }

protected:
    Platform::Android::JavaValue Invoke(std::string_view method, const Platform::Android::JavaArgs& arguments) override;

private:
    PlainEvent onRatingFinished_;
    Event<const IReviewFlowListener&, const OnRatingErrorEventArgs&> onRatingError_;
    PlainEvent onNoAppStoreInstalled_;
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
