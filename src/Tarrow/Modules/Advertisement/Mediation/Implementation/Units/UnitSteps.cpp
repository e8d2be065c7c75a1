/*
 * Settles the end of a rewarded show and reports paid events, in a fixed order: the caller's
 * callback or the revenue sender first, the hub event second. The callbacks run guarded, so the
 * hub still hears of the outcome when one throws.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitSteps.h"

#include <exception>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

void UnitSteps::LogFailure(const char* what) {
    try {
        // Rethrows the exception being handled to learn its type, so this may run only inside a
        // catch block; elsewhere a bare throw ends in std::terminate.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + " failed");
    }
}

void UnitSteps::DecideReward(const char* unit, bool mustRewardUser, const RewardedAdCallbacks& callbacks) {
    const std::string name(unit);
    if (mustRewardUser) {
        Debug::Log(name + ": REWARD USER");
        RunGuarded(callbacks.OnRewardUser, "OnRewardUser");
        EventManager::Instance().EmitRewardUser();
    } else {
        Debug::Log(name + ": USER CANCELLED. Do NOT Reward User");
        RunGuarded(callbacks.OnAdCanceled, "OnAdCanceled");
        EventManager::Instance().EmitRewardCancelled();
    }
}

void UnitSteps::ReportPaid(Revenue::PaidEventsSender* sender, std::int64_t valueInMicros,
                                 const std::string& currency, const char* adType, const std::string& adUnitId,
                                 const std::string& adapter, int impressionCount, QVAdType hubType) {
    // A null sender skips only the revenue report; the hub event goes out either way.
    if (sender) sender->SendLtvEvent(valueInMicros, currency, adType, adUnitId, adapter, impressionCount);
    EventManager::Instance().EmitAdPaidEvent(hubType, valueInMicros, currency, adapter);
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
