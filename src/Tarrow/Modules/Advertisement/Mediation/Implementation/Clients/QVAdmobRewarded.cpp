/*
 * Builds the rewarded client: the base class relays the common events and the close, and the
 * constructor adds the earned reward.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobRewarded.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

QVAdmobRewarded::QVAdmobRewarded(Key, std::string adUnitId) : AFullScreenClient(std::move(adUnitId)) {
    Relay(_client->OnUserEarnedReward(), &AdClientEvents::OnUserEarnedReward);
}

std::unique_ptr<QVAdmobRewarded> QVAdmobRewarded::CreateNormal(std::string adUnitId) {
    return std::make_unique<QVAdmobRewarded>(Key{}, std::move(adUnitId));
}

// Builds the same client as CreateNormal; only the unit id that the caller passes makes it an
// on-demand one.
std::unique_ptr<QVAdmobRewarded> QVAdmobRewarded::CreateFast(std::string adUnitId) {
    return std::make_unique<QVAdmobRewarded>(Key{}, std::move(adUnitId));
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
