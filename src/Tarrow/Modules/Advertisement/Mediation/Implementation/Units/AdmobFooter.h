#pragma once
// The footer banner: refreshes its ad after every 20 s of visible time since its last successful load.
// The countdown is paused while the footer is hidden and does not run while a request or a retry is
// pending.

#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AAdmobBanner.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobFooter final : public AAdmobBanner {
public:
    static constexpr float RefreshTimeInSeconds = 20;
    static constexpr float TryAgainTimeInSeconds = 10;

    // A time of 0 or below selects the default.
    AdmobFooter(std::unique_ptr<Api::Clients::IAdmobFooterClient> client,
                std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, float refreshTimeInSeconds,
                float tryAgainTimeInSeconds);

    bool SetVisibility(bool setToVisible) override;
    void PauseTimer();
    void ResumeTimer();

protected:
    AdvertisementType AdType() const override { return AdvertisementType::Banner; }
    int ImpressionCount() const override;
    void HandleOnAdOpening() override;
    void HandleOnAdLoaded() override;
    void EmitShowImpression() override;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
