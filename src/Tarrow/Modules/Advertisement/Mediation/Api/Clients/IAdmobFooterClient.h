#pragma once
// What a banner unit holds of its banner: the events arrive on the main thread.

#include <cstdint>
#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api::Clients {

class IAdmobFooterClient {
public:
    virtual ~IAdmobFooterClient() = default;
    virtual Event<>& OnAdLoaded() = 0;
    virtual Event<std::string>& OnAdFailedToLoad() = 0;
    virtual Event<std::int64_t, std::string>& OnPaidEvent() = 0;  // value in micros, currency
    virtual Event<>& OnAdOpening() = 0;
    virtual Event<>& OnAdClicked() = 0;
    virtual Event<>& OnAdImpressionRecorded() = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void PutOnTop() = 0;
    virtual void PutOnBottom() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float GetHeightInPixels() = 0;
    virtual float GetWidthInPixels() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::Clients
