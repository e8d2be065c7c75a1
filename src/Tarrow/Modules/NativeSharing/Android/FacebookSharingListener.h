/*
 * Joins a Java proxy and the C++ event interface in one object: Java calls enter through Invoke(),
 * and subscribers hear of them through the events. Handlers should be subscribed before the
 * listener goes to a share call.
 */
#pragma once
// The Java callback object of one Facebook share; each callback raises its event on the calling thread.

#include "Tarrow/Modules/NativeSharing/Android/IFacebookSharingListener.h"
#include "platform/android/AndroidJavaProxy.h"

namespace Tarrow::Modules::NativeSharing::Android {

class FacebookSharingListener final : public Platform::Android::AndroidJavaProxy, public IFacebookSharingListener {
public:
    FacebookSharingListener();

    // The accessors return the member events themselves, not copies, so a subscription lands on
    // this listener.
    Event<const IFacebookSharingListener&, const OnSuccessEventArgs&>& OnSuccess() override { return onSuccess_; }
    Event<const IFacebookSharingListener&>& OnCancel() override { return onCancel_; }
    Event<const IFacebookSharingListener&, const OnErrorEventArgs&>& OnError() override { return onError_; }

protected:
    // Entry point for every Java callback; it picks the event from the method name.
    Platform::Android::JavaValue Invoke(std::string_view method, const Platform::Android::JavaArgs& arguments) override;

private:
    // Held by value, so the events and their subscriptions end with the listener.
    Event<const IFacebookSharingListener&, const OnSuccessEventArgs&> onSuccess_;
    Event<const IFacebookSharingListener&> onCancel_;
    Event<const IFacebookSharingListener&, const OnErrorEventArgs&> onError_;
};

}  // namespace Tarrow::Modules::NativeSharing::Android
