#pragma once
// Interstitials as the game asks for them, and their pacing. A show at a named moment passes the remote
// probability of that moment and the action to run when play may go on; the wrapper decides from the
// probability, the player's activity counters and the time since the last accepted show whether an ad is
// shown at all, lays the tap blocker under it, and runs the action exactly once: at once when no ad shows,
// otherwise at the ad's close or at an accepted tap on the blocker, whichever comes first. Every call of
// the action is guarded, so what it throws is logged and never reaches the unit or the blocker.
//
// The pacing draw is injectable: it answers r in [0.001, 1], and a probability passes when it is at least
// r. It is drawn first, before the counters and the interval are looked at.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Advertisement/Config/AdsConfig.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IInterstitialUnit.h"
#include "Tarrow/Modules/Advertisement/Wrappers/CustomInterstitialShowEvents.h"
#include "Tarrow/Modules/Advertisement/Wrappers/IAdWrapper.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialShowEvent.h"
#include "Tarrow/Time/DateTime.h"
#include "Tarrow/Utilities/SeededRandom.h"

namespace Tarrow {
class EventManager;
}

namespace Tarrow::CustomEvents {
class ICustomEventLib;
}

namespace Tarrow::Modules::Advertisement::Ui {
class AdsUi;
}

namespace Tarrow::Modules::Advertisement::Wrappers {

class InterstitialAd : public IAdWrapper {
public:
    static constexpr const char* ErrorFormat = "Error invoking `{0}` of interstitial ad: {1}";
    static constexpr const char* NotShownText = "[INTER]: Invoke onclose from not show";
    static constexpr float MinDraw = 0.001f;

    using Draw = std::function<float()>;

    // Without a draw, a clock-seeded uniform one in steps of 0.001.
    explicit InterstitialAd(EventManager& events, Draw draw = {});
    ~InterstitialAd() override;
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    // `interstitialAdUnit`, `customEvents` and `adsUi` are not owned; each may be absent (without counters
    // every count is taken as 0). New every-Nth counters from the configuration, from the stored counts;
    // the interval starts afresh.
    void Initialize(Mediation::Api::AdUnits::IInterstitialUnit* interstitialAdUnit,
                    CustomEvents::ICustomEventLib* customEvents, const AdsConfig& adsConfig,
                    Ui::AdsUi* adsUi);

    // True when an ad is being shown; onClose (may be empty) runs once in every case.
    bool Show(InterstitialShowEvent eventName, std::function<void()> onClose);
    bool Show(float probability, std::function<void()> onClose);
    // A remote probability of that name first, else its every-Nth counter. When neither lets it show,
    // onClose runs unguarded and what it throws reaches the caller.
    bool Show(const std::string& eventName, std::function<void()> onClose);

    std::optional<std::string> AdUnitId() const override;
    bool IsBelowProbability(float probability);

    Event<>& OnAdShown() override { return _onAdShown; }
    Event<>& OnAdHidden() override { return _onAdHidden; }

    Mediation::Api::AdUnits::IInterstitialUnit* InterstitialAdUnit() const { return _interstitialAdUnit; }
    Ui::AdsUi* AdsUi() const { return _adsUi; }
    const AdsConfig& Config() const { return _adsConfig; }
    const CustomInterstitialShowEvents* CustomShowEvents() const {
        return _customInterstitialShowEvents.get();
    }
    DateTime InterstitialLastShowTime() const { return _interstitialLastShowTime; }
    // Whether the end of the latest show has been handled.
    bool WasCallbackInvoked() const;

private:
    struct Flow;

    bool IsAllowedToShowInterstitial(float probability);
    bool ShowInterstitialInternal(std::function<void()> onClose);
    void HandleOnAdHidden(Flow& flow);
    static void RunOnClose(const std::function<void()>& onClose);

    EventManager& _events;
    Draw _draw;
    SeededRandom _random;
    Mediation::Api::AdUnits::IInterstitialUnit* _interstitialAdUnit = nullptr;
    std::unique_ptr<CustomInterstitialShowEvents> _customInterstitialShowEvents;
    AdsConfig _adsConfig;
    Ui::AdsUi* _adsUi = nullptr;
    CustomEvents::ICustomEventLib* _customEvents = nullptr;
    DateTime _interstitialLastShowTime{0, DateTimeKind::Local};
    // Each show has its own end, so a late close of an earlier show can neither run the earlier action
    // again nor end the current show.
    std::shared_ptr<Flow> _currentFlow;
    Event<> _onAdShown;
    Event<> _onAdHidden;
    std::shared_ptr<InterstitialAd*> _self;
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
