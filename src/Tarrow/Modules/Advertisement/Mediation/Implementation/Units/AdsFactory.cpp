/*
 * Four entry points, one per ad kind, hand their real and empty classes to one shared decision,
 * which compares them with the class of the caller's present unit. The caller gets that class from
 * TypeOf and should read the out parameter only after a true result. How a real unit is built sits
 * in a lambda, so no client is made and nothing is moved from the arguments unless a real unit is
 * wanted.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdsFactory.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMrec.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobRewarded.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

namespace {

// Refresh and retry seconds of 0 select the banner units' defaults.
constexpr float kDefaultSeconds = 0;

// An empty `existing` matches no class, so a kind without a unit gets one whichever way the
// permission goes. The comparison ignores inheritance: a unit of a class derived from Wanted
// counts as different and would be replaced.
template <class Wanted>
bool Is(const AdsFactory::UnitType& existing) {
    return existing && *existing == std::type_index(typeid(Wanted));
}

// Which unit the kind needs now, if it lacks it: the real class when allowed, else the empty one.
template <class Real, class Empty, class Interface, class MakeReal>
bool Decide(const AdsFactory::UnitType& existing, bool isAllowed, std::unique_ptr<Interface>& unit,
            MakeReal&& makeReal) {
    // For a footer that becomes allowed, `existing` is EmptyBanner, so the real unit is made;
    // asking again with AdmobFooter as `existing` makes nothing, which keeps a running unit from
    // being rebuilt. The new unit is complete before the assignment destroys whatever `unit` held.
    if (isAllowed && !Is<Real>(existing)) {
        unit = makeReal();
        return true;
    }
    if (!isAllowed && !Is<Empty>(existing)) {
        unit = std::make_unique<Empty>();
        return true;
    }
    // The present unit already fits, and `unit` keeps what the caller passed in.
    return false;
}

}  // namespace

bool AdsFactory::ShouldCreateFooter(UnitType existing, bool isAllowed, const std::string& unitId, Sender sender,
                                    std::unique_ptr<Api::AdUnits::IBannerUnit>& unit) {
    Debug::LogBreadcrumb("AdsFactory ShouldCreateFooter");
    // Capturing by reference is enough because Decide runs the lambda, if at all, before it
    // returns.
    return Decide<AdmobFooter, Empty::EmptyBanner>(existing, isAllowed, unit, [&] {
        return std::make_unique<AdmobFooter>(std::make_unique<Clients::QVAdmobFooter>(unitId), std::move(sender),
                                             kDefaultSeconds, kDefaultSeconds);
    });
}

bool AdsFactory::ShouldCreateMrec(UnitType existing, bool isAllowed, const std::string& unitId, Sender sender,
                                  std::unique_ptr<Api::AdUnits::IMrecUnit>& unit) {
    Debug::LogBreadcrumb("AdsFactory ShouldCreateMrec");
    // Footer and medium rectangle share EmptyBanner, so that type alone does not tell which of the
    // two kinds a unit stands in for.
    return Decide<AdmobMrec, Empty::EmptyBanner>(existing, isAllowed, unit, [&] {
        return std::make_unique<AdmobMrec>(std::make_unique<Clients::QVAdmobMrec>(unitId), std::move(sender),
                                           kDefaultSeconds, kDefaultSeconds);
    });
}

bool AdsFactory::ShouldCreateInterstitial(UnitType existing, bool isAllowed, const std::string& unitId,
                                          Sender sender, Action onFullscreenAdsClosed,
                                          std::unique_ptr<Api::AdUnits::IInterstitialUnit>& unit) {
    Debug::LogBreadcrumb("AdsFactory ShouldCreateInterstitial");
    return Decide<AdmobInterstitial, Empty::EmptyInterstitial>(existing, isAllowed, unit, [&] {
        // The id is captured by copy because the creator moves into the unit and can run after the
        // caller's string has gone.
        AdmobInterstitial::ClientCreator creator = [unitId] {
            return std::make_unique<Clients::QVAdmobInterstitial>(unitId);
        };
        return std::make_unique<AdmobInterstitial>(std::move(creator), std::move(sender), nullptr,
                                                   std::move(onFullscreenAdsClosed));
    });
}

bool AdsFactory::ShouldCreateRewarded(UnitType existing, bool isAllowed, const std::string& unitId,
                                      const std::string& fastUnitId, Sender sender, Action onFullscreenAdsClosed,
                                      std::unique_ptr<Api::AdUnits::IRewardedUnit>& unit) {
    Debug::LogBreadcrumb("AdsFactory ShouldCreateRewarded");
    return Decide<AdmobRewarded, Empty::EmptyRewarded>(existing, isAllowed, unit, [&] {
        AdmobRewarded::ClientCreator creator = [unitId] { return Clients::QVAdmobRewarded::CreateNormal(unitId); };
        AdmobRewarded::ClientCreator fastCreator;
        // With an empty id fastCreator stays an empty std::function, which tests false and throws
        // std::bad_function_call if called, so it must be tested before use.
        if (!fastUnitId.empty())
            fastCreator = [fastUnitId] { return Clients::QVAdmobRewarded::CreateFast(fastUnitId); };
        return std::make_unique<AdmobRewarded>(std::move(creator), std::move(fastCreator), std::move(sender),
                                               nullptr, std::move(onFullscreenAdsClosed));
    });
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
