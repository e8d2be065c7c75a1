/*
 * Adds one event to the shared full-screen client and overrides two of its virtual methods:
 * Invoke, to receive the reward, and ClearEvents, to drop its listeners.
 */
#pragma once
// The rewarded video's proxy over a QVAdmobRewarded Java object; it also hears the earned reward.

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobFullScreenClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Common/IQVRewardedClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

class QVAdmobRewardedClient final : public QVAdmobFullScreenClient<Common::IQVRewardedClient> {
public:
    static constexpr const char* NativeRewardedCallbackJavaInterface =
        "com.quorvin.android.admobmediation.lib.IQVRewardAdCallback";
    static constexpr const char* NativeRewardedJavaClass =
        "com.quorvin.android.admobmediation.lib.QVAdmobRewarded";

    QVAdmobRewardedClient()
        : QVAdmobFullScreenClient(NativeRewardedCallbackJavaInterface, "Ads Rewarded",
                                  NativeRewardedJavaClass, "Rewarded") {}

    Event<>& OnUserEarnedReward() override { return earnedReward_; }

protected:
    Platform::Android::JavaValue Invoke(std::string_view method,
                                        const Platform::Android::JavaArgs& arguments) override;
    // An override has to call the base version too, or the shared ad events would keep their
    // subscribers after Destroy.
    void ClearEvents() override;

private:
    // Raised separately from the close. OnAdClosed also comes when Show finds no Java object or is
    // refused, so a close alone doesn't mean that a reward was earned.
    Event<> earnedReward_;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
