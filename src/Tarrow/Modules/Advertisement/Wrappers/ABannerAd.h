#pragma once
// A banner-type ad (footer or medium rectangle) as the game holds it. It remembers the game's last wish to
// see the ad and combines it with the visibility bans of its kind: a ban hides the ad without forgetting
// the wish, and the removal of the kind's last ban shows it again. The wish survives unit changes, so after
// a reinitialisation the next ban removal shows the new unit. Main thread only.

#include <optional>
#include <string>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IBannerUnit.h"
#include "Tarrow/Modules/Advertisement/Wrappers/IAdCanBeBanned.h"
#include "Tarrow/Modules/Advertisement/Wrappers/IAdWrapper.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

class ABannerAd : public IAdCanBeBanned, public IAdWrapper {
public:
    using Size = Mediation::Api::IAdTypeSizeInfo::Size;

    ~ABannerAd() override;
    ABannerAd(const ABannerAd&) = delete;
    ABannerAd& operator=(const ABannerAd&) = delete;

    QVAdType AdType() const override = 0;
    // Records the wish; false when a ban keeps the ad hidden or the unit did not become visible (already
    // visible, or nothing to show).
    virtual bool Show();
    // Hides the ad and keeps the wish.
    virtual void SoftHide();

    bool UnitWantsToBeShown() const { return _unitWantsToBeShown; }
    bool IsAdUnitAllowedToBeShown() const;
    // Follows the ban registry; a second call without Cleanup keeps the one subscription pair.
    void Initialize();
    void Cleanup();
    void ShowAdUnitIfItWantsToBeShown();

    std::optional<std::string> AdUnitId() const override;
    bool IsAvailable() const;
    Size SizeInPixels() const;
    Size SizeInDp() const;
    bool ShowOnTop();
    bool ShowOnBottom();
    // Drops the wish and hides the ad.
    void Hide();

    Event<>& OnAdShown() override { return _onAdShown; }
    Event<>& OnAdHidden() override { return _onAdHidden; }

    // The unit pointed at last; none before the first Initialize.
    virtual Mediation::Api::AdUnits::IBannerUnit* BannerUnit() const = 0;

protected:
    // `errorFormat`: how a failing listener of the two events is logged ({0} the event, {1} the error).
    explicit ABannerAd(std::string errorFormat) : _errorFormat(std::move(errorFormat)) {}

private:
    void OnVisibilityBanAdded(QVAdType type);
    void OnVisibilityBanRemoved(QVAdType type);

    std::string _errorFormat;
    bool _unitWantsToBeShown = false;
    bool _subscribed = false;
    Event<> _onAdShown;
    Event<> _onAdHidden;
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
