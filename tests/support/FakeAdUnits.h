#pragma once
// Ad units a test scripts by hand: whether an ad is loaded, whether a show is accepted, and the calls the
// wrappers made. The full-screen ones keep what the wrapper handed them, so a test can close the ad or
// fire the unit's callbacks itself.

#include <functional>
#include <string>
#include <vector>

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IInterstitialUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IMrecUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IRewardedUnit.h"

// A footer or medium-rectangle unit: SetVisibility reports a change only when there is an ad to show.
class FakeBannerUnit : public Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IMrecUnit {
public:
    struct Position {
        int X, Y;
        bool TopLeft;
        bool operator==(const Position&) const = default;
    };

    std::string id = "fake-banner";
    bool loaded = true;
    bool visible = false;
    std::vector<Position> positions;
    std::vector<std::string> placements;  // "top", "bottom"
    Size sizePixels{320, 50};
    Size sizeDp{160, 25};

    std::string AdUnitId() const override { return id; }
    bool IsLoaded() const override { return loaded; }
    void DestroyAdUnit() override {}
    Size AdSizeInPixels() const override { return sizePixels; }
    Size AdSizeInDp() const override { return sizeDp; }
    bool CurrentlyVisible() const override { return visible; }
    std::string LatestAdResponseInfo() const override { return {}; }
    void SetPositionToTop() override { placements.push_back("top"); }
    void SetPositionToBottom() override { placements.push_back("bottom"); }
    bool SetVisibility(bool setToVisible) override {
        if (setToVisible == visible || (setToVisible && !loaded)) return false;
        visible = setToVisible;
        return true;
    }
    void SetPosition(int x, int y, bool topLeft) override { positions.push_back({x, y, topLeft}); }
    void SetPositionBasedOnPercentage(float, float) override {}
};

class FakeInterstitialUnit
    : public Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IInterstitialUnit {
public:
    std::string id = "fake-interstitial";
    bool loaded = true;
    // Whether Show accepts; an accepted show keeps the close action for Close().
    bool accepts = true;
    // Reports the close from inside Show, as a unit that fails at once might.
    bool closesAtOnce = false;
    int shows = 0;
    std::function<void()> onClose;

    std::string AdUnitId() const override { return id; }
    bool IsLoaded() const override { return loaded; }
    void DestroyAdUnit() override {}
    std::string LatestAdResponseInfo() const override { return {}; }
    bool Show(std::function<void()> onCloseInterstitial) override {
        ++shows;
        onClose = std::move(onCloseInterstitial);
        if (closesAtOnce) onClose();
        return accepts;
    }
    void Close() const {
        if (onClose) onClose();
    }
};

class FakeRewardedUnit : public Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IRewardedUnit {
public:
    using Callbacks = Tarrow::Modules::Advertisement::Mediation::Implementation::Units::RewardedAdCallbacks;

    std::string id = "fake-rewarded";
    bool loaded = true;
    bool accepts = true;
    int shows = 0;
    Callbacks callbacks;
    // Run inside Show with the callbacks just handed over, as a unit that fails at once might.
    std::function<void(const Callbacks&)> duringShow;

    std::string AdUnitId() const override { return id; }
    bool IsLoaded() const override { return loaded; }
    void DestroyAdUnit() override {}
    std::string MediationAdapterClassName() const override { return {}; }
    bool Show(Callbacks rewardedAdCallbacks) override {
        ++shows;
        callbacks = std::move(rewardedAdCallbacks);
        if (duringShow) duringShow(callbacks);
        return accepts;
    }
};
