/*
 * Puts the SDK's start, the making of units, test mode and diagnostics behind one interface. The
 * steps that span frames are tasks to await; the rest are plain calls.
 */
#pragma once
// The one ad mediation, as the ad module reaches it.

#include <memory>
#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IBannerUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IInterstitialUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IMrecUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IRewardedUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdsPermissions.h"
#include "engine/Task.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api {

class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;
    // The four unit getters lend raw pointers: the mediation keeps ownership, and a kind that has
    // not been made yet gives null.
    virtual AdUnits::IBannerUnit* FooterBanner() const = 0;
    virtual AdUnits::IMrecUnit* MediumRect() const = 0;
    virtual AdUnits::IInterstitialUnit* Interstitial() const = 0;
    virtual AdUnits::IRewardedUnit* RewardedVideo() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string MediationName() const = 0;
    virtual std::string AdmobSDKVersion() const = 0;
    virtual bool IsTestModeEnabled() const = 0;
    // Stores the choice only; UpdateTestDeviceStatus has to follow for the SDK to learn of it.
    virtual void SetIsTestModeEnabled(bool enabled) = 0;
    virtual void UpdateTestDeviceStatus() = 0;
    virtual Engine::Task<> InitializeAsync() = 0;
    virtual Engine::Task<> CreateAdUnitsAsync(AdsPermissions permissions) = 0;
    // Gives the permissions it applied.
    virtual Engine::Task<AdsPermissions> RecreateAdUnitsAsync() = 0;
    virtual void Cleanup() = 0;
    virtual void OpenAdInspector() = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api
