#pragma once
// What the footer banner and the medium rectangle share: one banner client for the unit's life, a load
// at creation with the banner kept hidden, a retry after every failed load, and the reports of paid
// events, shows, clicks and impressions. The refresh countdown exists only when the refresh time is above
// 0. A show impression is counted at the first moment the unit is visible with an ad; a unit made visible
// before its first ad counts it when the ad arrives. After DestroyAdUnit every operation answers empty
// and requests nothing.

#include <memory>
#include <optional>
#include <string>

#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IBannerUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/ILoadingStateContainer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobFooterClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/LoadingState.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitHandlers.h"
#include "Tarrow/Modules/Analytics/AnalyticsNames.h"

namespace Tarrow::Modules::Advertisement::Revenue {
class PaidEventsSender;
}

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class AAdmobBanner : public virtual Api::AdUnits::IBannerUnit, public Api::AdUnits::ILoadingStateContainer {
public:
    ~AAdmobBanner() override;
    AAdmobBanner(const AAdmobBanner&) = delete;
    AAdmobBanner& operator=(const AAdmobBanner&) = delete;

    // IAdMediationUnit
    std::string AdUnitId() const override;
    bool IsLoaded() const override { return _isLoaded; }
    void DestroyAdUnit() override;
    // IAdTypeSizeInfo: (0, 0) before the first successful load.
    Size AdSizeInPixels() const override { return _adSizeInPixels.value_or(Size{}); }
    Size AdSizeInDp() const override { return _adSizeInDp.value_or(Size{}); }
    // IBannerUnit
    bool CurrentlyVisible() const override { return _currentlyVisible; }
    std::string LatestAdResponseInfo() const override;
    void SetPositionToTop() override;
    void SetPositionToBottom() override;
    bool SetVisibility(bool setToVisible) override;
    // ILoadingStateContainer
    Units::LoadingState LoadingState() const override { return _loadingState; }
    const Units::LastTimesMap& LastTimesMap() const override { return _lastTimesMap; }

    // Requests an ad, also while another request is pending.
    void LoadAd();

    // For the ads debug tools; RefreshTimer is none without a refresh countdown.
    const Common::AdTimer* RefreshTimer() const { return _refreshTimer.get(); }
    const Common::AdTimer* TryAgainTimer() const { return _tryAgainTimer.get(); }

protected:
    // Keeps the client and binds its events, makes the timers named after `className`, loads, hides.
    AAdmobBanner(std::string className, std::unique_ptr<Api::Clients::IAdmobFooterClient> client,
                 std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, float refreshTimeInSeconds,
                 float tryAgainTimeInSeconds);

    virtual AdvertisementType AdType() const = 0;
    virtual int ImpressionCount() const = 0;
    virtual void HandleOnAdOpening() = 0;
    virtual void HandleOnAdLoaded();
    virtual void EmitShowImpression();

    // The unit's name in its log lines ("Banner", "MediumRect").
    std::string AdTypeName() const;
    // Seconds since the latest successful load; very large before the first one.
    double SecondsSinceLoaded() const;

    Api::Clients::IAdmobFooterClient* Client() const { return _client.get(); }
    Common::AdTimer* MutableRefreshTimer() { return _refreshTimer.get(); }
    Common::AdTimer& MutableTryAgainTimer() { return *_tryAgainTimer; }

private:
    void BindClient();
    void UnbindClient();
    void MakeTimers();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency);
    void HandleOnAdClicked();
    void HandleOnAdImpressionRecorded();

    std::string _className;
    bool _currentlyVisible = false;
    bool _isLoaded = false;
    // Made visible before the first ad: the show impression waits for it.
    bool _impressionPending = false;
    std::optional<Size> _adSizeInPixels;
    std::optional<Size> _adSizeInDp;
    Units::LoadingState _loadingState = Units::LoadingState::None;
    Units::LastTimesMap _lastTimesMap = NewLastTimesMap();
    std::unique_ptr<Common::AdTimer> _refreshTimer;
    std::unique_ptr<Common::AdTimer> _tryAgainTimer;
    float _refreshTimeInSeconds;
    float _tryAgainTimeInSeconds;
    std::shared_ptr<Revenue::PaidEventsSender> _paidEventsSender;
    std::unique_ptr<Api::Clients::IAdmobFooterClient> _client;
    UnitHandlers handlers_{this};
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
