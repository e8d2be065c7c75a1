#pragma once
// Rewarded videos as the game holds them. A show hands the unit callbacks that run each of the caller's
// actions guarded, drive the loading screen of on-demand ads, and report the wrapper's OnAdShown when the
// unit accepted the show and OnAdHidden once when it ended (closed, or an on-demand ad failed); the ad
// module turns the pair into the full-screen ban on the banner kinds. An end reported before the unit
// answered (a synchronous failure) is taken as the end: no OnAdShown follows, so no ban is left behind.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IRewardedUnit.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FastRewardedFailureCause.h"
#include "Tarrow/Modules/Advertisement/Wrappers/IAdWrapper.h"

namespace Tarrow {
class EventManager;
}

namespace Tarrow::Modules::Advertisement::Ui {
class AdsUi;
}

namespace Tarrow::Modules::Advertisement::Wrappers {

class RewardedAd : public IAdWrapper {
public:
    static constexpr const char* ActionErrorFormat = "Error invoking `{0}.{1}` of rewarded ad: {2}";
    static constexpr const char* EventErrorFormat = "Error invoking `{0}` of rewarded ad: {1}";
    static constexpr const char* NotAvailableText = "[QVAds]: Rewarded video not available";

    // The caller's callbacks for one show; each may be empty.
    struct RewardedActions {
        using FastRewardedFailureCause = Wrappers::FastRewardedFailureCause;

        // The ad closed after the reward was earned.
        std::function<void()> OnRewardUser;
        // The ad closed without the reward.
        std::function<void()> OnAdCancelled;
        std::function<void(bool isFast)> OnAdShown;
        std::function<void(bool isFast)> OnAdClosed;
        // An on-demand ad could not be shown.
        std::function<void(FastRewardedFailureCause cause, std::string error)> OnFastAdFailed;
    };

    explicit RewardedAd(EventManager& events);
    ~RewardedAd() override;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    // `unit` and `adsUi` are not owned (the mediation's and the module's); either may be absent.
    void Initialize(Mediation::Api::AdUnits::IRewardedUnit* unit, bool hasFastRewardedVideos,
                    Ui::AdsUi* adsUi);

    std::optional<std::string> AdUnitId() const override;
    bool IsAvailable() const;
    // False when nothing can be shown or the unit refused.
    bool Show(RewardedActions actions);

    Event<>& OnAdShown() override { return _onAdShown; }
    Event<>& OnAdHidden() override { return _onAdHidden; }

    Mediation::Api::AdUnits::IRewardedUnit* RewardedUnit() const { return _rewardedUnit; }
    bool HasFastRewardedVideos() const { return _hasFastRewardedVideos; }

private:
    struct Flow;

    Mediation::Implementation::Units::RewardedAdCallbacks Callbacks(const std::shared_ptr<Flow>& flow) const;
    void HideLoadingScreen() const;
    void ShowLoadingScreen() const;
    void EndFlow(Flow& flow);

    EventManager& _events;
    Mediation::Api::AdUnits::IRewardedUnit* _rewardedUnit = nullptr;
    bool _hasFastRewardedVideos = false;
    Ui::AdsUi* _adsUi = nullptr;
    Event<> _onAdShown;
    Event<> _onAdHidden;
    // Callbacks that arrive after the wrapper is gone still run the caller's actions, nothing of the
    // wrapper's.
    std::shared_ptr<RewardedAd*> _self;
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
