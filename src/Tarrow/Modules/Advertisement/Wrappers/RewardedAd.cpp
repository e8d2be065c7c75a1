/*
 * Runs a rewarded show and translates the unit's reports into the caller's actions, the loading
 * screen and the wrapper's own events. Show makes a Flow, Callbacks wires each report to it, and
 * EndFlow closes it once. The callbacks keep the Flow alive but reach the wrapper through a weak
 * pointer, so the caller's actions still run after the wrapper is gone.
 */
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"

#include <utility>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Wrappers/AdCallbackGuard.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

using Mediation::Implementation::Units::RewardedAdCallbacks;

// One show: the caller's actions and where its report pair stands.
struct RewardedAd::Flow {
    RewardedActions actions;
    std::weak_ptr<RewardedAd*> wrapper;
    bool accepted = false;
    bool ended = false;

    RewardedAd* Wrapper() const {
        const auto alive = wrapper.lock();
        return alive ? *alive : nullptr;
    }
    void Run(const char* name, const std::function<void()>& call) const {
        AdCallbackGuard::Run(ActionErrorFormat, "actions", name, call);
    }
};

RewardedAd::RewardedAd(EventManager& events) : _events(events), _self(std::make_shared<RewardedAd*>(this)) {}

RewardedAd::~RewardedAd() = default;

void RewardedAd::Initialize(Mediation::Api::AdUnits::IRewardedUnit* unit, bool hasFastRewardedVideos,
                            Ui::AdsUi* adsUi) {
    _rewardedUnit = unit;
    _hasFastRewardedVideos = hasFastRewardedVideos;
    _adsUi = adsUi;
}

std::optional<std::string> RewardedAd::AdUnitId() const {
    if (_rewardedUnit) return _rewardedUnit->AdUnitId();
    return std::nullopt;
}

bool RewardedAd::IsAvailable() const {
    return _rewardedUnit && _rewardedUnit->IsLoaded();
}

bool RewardedAd::Show(RewardedActions actions) {
    _events.EmitDesiredImpressionRewardedVideo();
    // With fast rewarded videos an unloaded unit is good enough, because the ad can then be
    // requested on demand; without them a loaded ad is required.
    if (!_rewardedUnit || (!_rewardedUnit->IsLoaded() && !_hasFastRewardedVideos)) {
        Debug::Log(NotAvailableText);
        return false;
    }
    auto flow = std::make_shared<Flow>();
    flow->actions = std::move(actions);
    flow->wrapper = _self;
    if (!_rewardedUnit->Show(Callbacks(flow))) return false;
    // Set only after the unit's Show returns, so an end reported from inside it finds accepted
    // false. Such a show raises neither OnAdShown nor OnAdHidden, which keeps the two events
    // paired.
    flow->accepted = true;
    if (!flow->ended) AdCallbackGuard::Raise(_onAdShown, EventErrorFormat, "OnAdShown");
    return true;
}

RewardedAdCallbacks RewardedAd::Callbacks(const std::shared_ptr<Flow>& flow) const {
    RewardedAdCallbacks callbacks;
    callbacks.OnAdShown = [flow](bool isFast) {
        const auto& shown = flow->actions.OnAdShown;
        // An empty action is passed on as null: a lambda around it would not be empty, would get
        // past the guard's check and would throw std::bad_function_call when run.
        flow->Run("OnAdShown", shown ? std::function<void()>([&] { shown(isFast); }) : nullptr);
        if (auto* wrapper = flow->Wrapper()) wrapper->HideLoadingScreen();
    };
    callbacks.OnRewardUser = [flow] { flow->Run("OnRewardUser", flow->actions.OnRewardUser); };
    callbacks.OnAdCanceled = [flow] { flow->Run("OnAdCancelled", flow->actions.OnAdCancelled); };
    callbacks.OnAdClosed = [flow](bool isFast) {
        const auto& closed = flow->actions.OnAdClosed;
        flow->Run("OnAdClosed", closed ? std::function<void()>([&] { closed(isFast); }) : nullptr);
        // The caller's OnAdClosed has run by now, so it comes before the wrapper's OnAdHidden.
        if (auto* wrapper = flow->Wrapper()) wrapper->EndFlow(*flow);
    };
    // Without fast videos the two fast callbacks stay empty, and the unit gets only the four
    // common ones.
    if (!_hasFastRewardedVideos) return callbacks;
    callbacks.OnFastAdRequested = [flow] {
        if (auto* wrapper = flow->Wrapper()) wrapper->ShowLoadingScreen();
    };
    callbacks.OnFastAdFailed = [flow](FastRewardedFailureCause cause, std::string error) {
        auto* wrapper = flow->Wrapper();
        if (wrapper) wrapper->HideLoadingScreen();
        const auto& failed = flow->actions.OnFastAdFailed;
        flow->Run("OnFastAdFailed", failed ? std::function<void()>([&] { failed(cause, error); }) : nullptr);
        // Looked up again, because the caller's action may have destroyed the wrapper in the
        // meantime.
        if ((wrapper = flow->Wrapper())) wrapper->EndFlow(*flow);
    };
    return callbacks;
}

void RewardedAd::EndFlow(Flow& flow) {
    if (flow.ended) return;
    flow.ended = true;
    // Not accepted yet: the show is still inside the unit's Show, which then raises nothing.
    if (flow.accepted) AdCallbackGuard::Raise(_onAdHidden, EventErrorFormat, "OnAdHidden");
}

void RewardedAd::ShowLoadingScreen() const {
    if (_adsUi) _adsUi->ShowLoadingScreen();
}

void RewardedAd::HideLoadingScreen() const {
    if (_adsUi) _adsUi->HideLoadingScreen();
}

}  // namespace Tarrow::Modules::Advertisement::Wrappers
