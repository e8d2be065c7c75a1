#pragma once
// The Java callback object of one alert: the plug-in calls onPositiveResponse, onNegativeResponse or
// onNeutralResponse on its own thread, and the matching event is raised there.

#include "Tarrow/Modules/NativePlugins/Android/Alert/IAlertResponseListener.h"
#include "platform/android/AndroidJavaProxy.h"

namespace Tarrow::Modules::NativePlugins::Android::Alert {

class AlertResponseListener final : public Platform::Android::AndroidJavaProxy, public IAlertResponseListener {
public:
    AlertResponseListener();

    ResponseEvent& OnPositiveResponse() override { return onPositiveResponse_; }
    ResponseEvent& OnNegativeResponse() override { return onNegativeResponse_; }
    ResponseEvent& OnNeutralResponse() override { return onNeutralResponse_; }

protected:
    Platform::Android::JavaValue Invoke(std::string_view method, const Platform::Android::JavaArgs& arguments) override;

private:
    ResponseEvent onPositiveResponse_;
    ResponseEvent onNegativeResponse_;
    ResponseEvent onNeutralResponse_;
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Alert
