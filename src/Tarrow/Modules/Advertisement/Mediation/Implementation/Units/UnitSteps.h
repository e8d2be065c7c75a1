#pragma once
// Steps the ad units share. Close actions and the caller's callbacks are run guarded: one that
// fails is logged, and the unit's own steps after it (its next load, analytics, hub events) still run.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "Tarrow/Events/QVAdType.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/RewardedAdCallbacks.h"

namespace Tarrow::Modules::Advertisement::Revenue {
class PaidEventsSender;
}

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class UnitSteps {
public:
    template <class... Args>
    static void RunGuarded(const std::function<void(Args...)>& action, const char* what,
                           std::type_identity_t<Args>... args) {
        if (!action) return;
        try {
            action(args...);
        } catch (...) {
            LogFailure(what);
        }
    }

    // At the close: rewards the user when the earned-reward event came since the show, else cancels.
    // `unit` names the log lines ("AdmobRewarded", "AdmobFastRewarded").
    static void DecideReward(const char* unit, bool mustRewardUser, const RewardedAdCallbacks& callbacks);

    // The revenue report of one paid event, then the hub's paid event.
    static void ReportPaid(Revenue::PaidEventsSender* sender, std::int64_t valueInMicros, const std::string& currency,
                           const char* adType, const std::string& adUnitId, const std::string& adapter,
                           int impressionCount, QVAdType hubType);

private:
    static void LogFailure(const char* what);
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
