/*
 * Takes the reward callback for itself, passes every other call to the full-screen base, and
 * clears the reward event along with the shared ones.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobRewardedClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

Platform::Android::JavaValue QVAdmobRewardedClient::Invoke(std::string_view method,
                                                           const Platform::Android::JavaArgs& arguments) {
    if (method == "onUserEarnedReward" && arguments.empty()) {
        LogCallback("onOnUserEarnedReward Callback");
        earnedReward_.Raise();
        return Platform::Android::JavaNull{};
    }
    return QVAdmobFullScreenClient::Invoke(method, arguments);
}

// Runs from the base's Destroy before the Java object is told to go, so no reward listener is left
// for a late callback.
void QVAdmobRewardedClient::ClearEvents() {
    QVAdmobFullScreenClient::ClearEvents();
    earnedReward_.Clear();
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
