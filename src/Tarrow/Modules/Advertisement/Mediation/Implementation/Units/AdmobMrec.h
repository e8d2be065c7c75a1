#pragma once
// The 300 x 250 dp medium rectangle: no refresh countdown; instead, hidden with an ad older than 60 s
// (or none yet) and no request pending, it requests a new one. Placed at a pixel point or at a share of
// the free screen.

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IMrecUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobMrecClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AAdmobBanner.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobMrec final : public AAdmobBanner, public Api::AdUnits::IMrecUnit {
public:
    static constexpr float TryAgainTimeInSeconds = 10;
    static constexpr float RefreshTimeInSeconds = 60;
    static constexpr int MrecWidth = 300;
    static constexpr int MrecHeight = 250;

    // A time of 0 or below selects the default.
    AdmobMrec(std::unique_ptr<Api::Clients::IAdmobMrecClient> client,
              std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, float refreshTimeInSeconds,
              float tryAgainTimeInSeconds);

    bool SetVisibility(bool setToVisible) override;
    // Screen pixels from the top left; with the flag the point is the rectangle's centre.
    void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) override;
    // 0 to 1 of the screen left free by the rectangle, from the left and from the top.
    void SetPositionBasedOnPercentage(float horizontalPercentageFromLeft, float verticalPercentageFromTop) override;
    bool ShowMediumRectWithPercentageOfScreen(float horizontal, float vertical);

    float CurrentRefreshTimeInSeconds() const { return _currentRefreshTimeInSeconds; }

protected:
    AdvertisementType AdType() const override { return AdvertisementType::MediumRect; }
    int ImpressionCount() const override;
    void HandleOnAdOpening() override;
    void EmitShowImpression() override;

private:
    // The base's client seen as a medium rectangle's; none after DestroyAdUnit.
    Api::Clients::IAdmobMrecClient* MrecClient() const { return Client() ? _client : nullptr; }

    Api::Clients::IAdmobMrecClient* _client;
    float _currentRefreshTimeInSeconds;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
