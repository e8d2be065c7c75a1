#pragma once
// Makes the unit of one ad kind for the permissions: a real unit when the kind may show ads, an empty one
// when it may not, and nothing when the existing unit already is of the wanted class (compared by exact
// class, not by kind). Real units start loading as they are made.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IBannerUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IInterstitialUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IMrecUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IRewardedUnit.h"

namespace Tarrow::Modules::Advertisement::Revenue {
class PaidEventsSender;
}

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class AdsFactory {
public:
    using Sender = std::shared_ptr<Revenue::PaidEventsSender>;
    using Action = std::function<void()>;
    // The exact class of a unit; none for no unit.
    using UnitType = std::optional<std::type_index>;

    AdsFactory() = delete;

    template <class Unit>
    static UnitType TypeOf(const Unit* unit) {
        if (!unit) return std::nullopt;
        return std::type_index(typeid(*unit));
    }

    // Each answers whether it made a unit; only then is `unit` set.
    static bool ShouldCreateFooter(UnitType existing, bool isAllowed, const std::string& unitId, Sender sender,
                                   std::unique_ptr<Api::AdUnits::IBannerUnit>& unit);
    static bool ShouldCreateMrec(UnitType existing, bool isAllowed, const std::string& unitId, Sender sender,
                                 std::unique_ptr<Api::AdUnits::IMrecUnit>& unit);
    static bool ShouldCreateInterstitial(UnitType existing, bool isAllowed, const std::string& unitId,
                                         Sender sender, Action onFullscreenAdsClosed,
                                         std::unique_ptr<Api::AdUnits::IInterstitialUnit>& unit);
    // An empty `fastUnitId`: no on-demand fallback.
    static bool ShouldCreateRewarded(UnitType existing, bool isAllowed, const std::string& unitId,
                                     const std::string& fastUnitId, Sender sender, Action onFullscreenAdsClosed,
                                     std::unique_ptr<Api::AdUnits::IRewardedUnit>& unit);
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
