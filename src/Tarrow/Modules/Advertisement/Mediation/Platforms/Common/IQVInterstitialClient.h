#pragma once
// An interstitial of the Java library: one object per load.

#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Common/IQVAdEvents.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Common {

class IQVInterstitialClient : public virtual IQVAdEvents {
public:
    virtual void Create(const std::string& adUnitId) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Common
