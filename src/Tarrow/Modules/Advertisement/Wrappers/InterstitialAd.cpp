/*
 * Decides whether an interstitial may show, hands it to the unit and sees that the caller's action
 * runs once. The Show overloads that take an event lead to the one with a probability, which
 * applies the pacing and passes on to ShowInterstitialInternal. Each show that reaches a unit gets
 * a Flow, shared by the unit's close callback and the blocker tap, whose handled flag keeps the
 * action from running twice. Initialize has to come before Show for a unit, a configuration and
 * counters to be there.
 */
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"

#include <utility>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Wrappers/AdCallbackGuard.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLib.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

namespace {

constexpr std::uint32_t kDrawSteps = 1000;

}  // namespace

// One show's end: handled once, by whichever of the close and the blocker tap comes first.
struct InterstitialAd::Flow {
    std::function<void()> onClose;
    // Expires together with the wrapper's _self, so callbacks that outlive the wrapper do not
    // reach a destroyed object.
    std::weak_ptr<InterstitialAd*> wrapper;
    bool handled = false;

    void End() {
        if (const auto alive = wrapper.lock()) {
            (*alive)->HandleOnAdHidden(*this);
            return;
        }
        // The wrapper is gone: the caller still gets its action, once.
        if (handled) return;
        handled = true;
        RunOnClose(onClose);
    }
};

InterstitialAd::InterstitialAd(EventManager& events, Draw draw)
    : _events(events), _draw(std::move(draw)), _self(std::make_shared<InterstitialAd*>(this)) {
    if (!_draw)
        _draw = [this] {
            // Next gives 0 to 999, so the draw is 0.001 to 1: a probability of 0 never passes and
            // 1 always does, while 0.25 passes for the 250 lowest of the 1000 steps.
            return static_cast<float>(_random.Next(kDrawSteps) + 1) / static_cast<float>(kDrawSteps);
        };
}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::Initialize(Mediation::Api::AdUnits::IInterstitialUnit* interstitialAdUnit,
                                CustomEvents::ICustomEventLib* customEvents, const AdsConfig& adsConfig,
                                Ui::AdsUi* adsUi) {
    _interstitialAdUnit = interstitialAdUnit;
    _customEvents = customEvents;
    _adsConfig = adsConfig;
    _adsUi = adsUi;
    _customInterstitialShowEvents = std::make_unique<CustomInterstitialShowEvents>(
        _adsConfig.Remote.InterstitialEvents.value_or(std::map<std::string, int>{}));
    _interstitialLastShowTime = DateTime(0, DateTimeKind::Local);
}

bool InterstitialAd::Show(InterstitialShowEvent eventName, std::function<void()> onClose) {
    return Show(_adsConfig.Remote.GetInterstitialProbability(eventName), std::move(onClose));
}

bool InterstitialAd::Show(float probability, std::function<void()> onClose) {
    if (IsAllowedToShowInterstitial(probability)) {
        // Emitted once pacing has passed but before the unit is asked, so it also counts shows
        // that the unit refuses or that have no unit.
        _events.EmitDesiredImpressionInterstitial();
        return ShowInterstitialInternal(std::move(onClose));
    }
    RunOnClose(onClose);
    return false;
}

bool InterstitialAd::Show(const std::string& eventName, std::function<void()> onClose) {
    if (const auto probability = _adsConfig.Remote.GetInterstitialProbability(eventName))
        return Show(*probability, std::move(onClose));
    // Reaching the target only settles the draw, which probability 1 passes; the activity counters
    // and the interval can still refuse the ad, and the event's count has restarted from 0 by
    // then.
    if (_customInterstitialShowEvents && _customInterstitialShowEvents->RegisterEvent(eventName))
        return Show(1.0f, std::move(onClose));
    if (onClose) onClose();
    return false;
}

std::optional<std::string> InterstitialAd::AdUnitId() const {
    if (_interstitialAdUnit) return _interstitialAdUnit->AdUnitId();
    return std::nullopt;
}

bool InterstitialAd::IsBelowProbability(float probability) {
    // Written so that a probability that is not a number never passes.
    return probability >= _draw();
}

bool InterstitialAd::WasCallbackInvoked() const {
    return _currentFlow && _currentFlow->handled;
}

bool InterstitialAd::IsAllowedToShowInterstitial(float probability) {
    if (!IsBelowProbability(probability)) return false;
    const auto& remote = _adsConfig.Remote;
    auto* counters = _customEvents;
    if ((counters ? counters->TotalStartGame() : 0) < remote.MinGamesStartedSinceInstall) return false;
    if ((counters ? counters->NumDaysSinceInstallation() : 0) < remote.MinDaysSinceInstall) return false;
    if ((counters ? counters->NumSessionsPlayedSinceInstallation() : 0) < remote.MinAppLaunchesSinceInstall)
        return false;
    return DateTime::Now().SecondsSince(_interstitialLastShowTime) >= remote.MinSecondsBetweenInterstitials;
}

bool InterstitialAd::ShowInterstitialInternal(std::function<void()> onClose) {
    if (!_interstitialAdUnit) {
        RunOnClose(onClose);
        return false;
    }
    auto flow = std::make_shared<Flow>();
    flow->onClose = std::move(onClose);
    flow->wrapper = _self;
    // Made current before the unit's Show, since a close reported from inside it has to be
    // recognised as this show's.
    _currentFlow = flow;
    const bool accepted = _interstitialAdUnit->Show([flow] { flow->End(); });
    if (!accepted) {
        Debug::Log(NotShownText);
        // If the unit runs the close callback and still refuses, the flag keeps the action from a
        // second run.
        if (!flow->handled) {
            flow->handled = true;
            RunOnClose(flow->onClose);
        }
        return false;
    }
    // Only an accepted show restarts the interval, which is measured from the unit's acceptance
    // and not from the ad's close.
    _interstitialLastShowTime = DateTime::Now();
    // A unit that reported the close from inside its Show has ended the flow already: no blocker then.
    if (flow->handled) return true;
    if (_adsUi) _adsUi->ShowBlocker([flow] { flow->End(); });
    AdCallbackGuard::Raise(_onAdShown, ErrorFormat, "OnAdShown");
    return true;
}

void InterstitialAd::HandleOnAdHidden(Flow& flow) {
    if (flow.handled) return;
    // Set before anything is called, so that a listener or action that leads to another end of
    // this flow finds it handled.
    flow.handled = true;
    // An earlier show that ends late gets its action only; the event and the blocker are the current show's.
    if (&flow == _currentFlow.get()) {
        AdCallbackGuard::Raise(_onAdHidden, ErrorFormat, "OnAdHidden");
        if (_adsUi) _adsUi->HideBlocker();
    }
    RunOnClose(flow.onClose);
}

void InterstitialAd::RunOnClose(const std::function<void()>& onClose) {
    AdCallbackGuard::Run(ErrorFormat, "onClose", onClose);
}

}  // namespace Tarrow::Modules::Advertisement::Wrappers
