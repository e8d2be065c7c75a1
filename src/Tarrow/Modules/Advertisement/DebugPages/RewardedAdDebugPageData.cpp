/*
 * Builds the rewarded tab, whose two show buttons take different routes. The regular one goes
 * through the rewarded wrapper; the fast one asks the mediation for its AdMob unit and starts that
 * directly. Both pass callbacks that do nothing but write to the log, so the outcome of a show can
 * be followed there. The callback sets are filled once in the constructor and reused for later
 * shows.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/RewardedAdDebugPageData.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPageCommons.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

namespace {

// These are named functions, not lambdas inside the constructor, so that both callback sets can
// share them.
void LogRewardUser() { Debug::Log("Should reward the user"); }
void LogCancelled() { Debug::Log("Do not reward user"); }
// True logs "Reward User from Fast rewarded", false logs the same with "Normal".
void LogShown(bool isFast) { Debug::Log(std::string("Reward User from ") + (isFast ? "Fast" : "Normal") + " rewarded"); }
void LogClosed(bool isFast) { Debug::Log(std::string(isFast ? "Fast" : "Normal") + " rewarded ad closed"); }
const char* CauseName(Wrappers::FastRewardedFailureCause cause) {
    using Cause = Wrappers::FastRewardedFailureCause;
    // There is no default label, so a compiler that checks enum switches can warn when a cause is
    // added but not named here.
    switch (cause) {
        case Cause::None: return "None";
        case Cause::NoInternet: return "NoInternet";
        case Cause::Timeout: return "Timeout";
        case Cause::Other: return "Other";
    }
    // Reached for a value outside the four cases, so the caller gets a valid string even then.
    return "Other";
}

void LogFastFailed(Wrappers::FastRewardedFailureCause cause, const std::string& error) {
    Debug::Log(TextFormat::Format("Error loading fast rewarded ad: cause={0}, error={1}", CauseName(cause), error));
}

}  // namespace

// Hands the shared objects to the base, then fills both sets with the same loggers. The sets are
// separate types with slots of their own: cancelling is OnAdCancelled in one and OnAdCanceled in
// the other. A change to the logging of one show route therefore has to be made for the other as
// well.
RewardedAdDebugPageData::RewardedAdDebugPageData(AdsDebugPageCommons& commons, DebugMenu::DebugMenuPage& page,
                                                 DebugMenu::DebugMenuSystem* menuSystem, std::string& stringBuilder)
    : AAdsDebugPageData(commons, page, menuSystem, stringBuilder) {
    _loggingRewardedActions.OnRewardUser = LogRewardUser;
    _loggingRewardedActions.OnAdCancelled = LogCancelled;
    _loggingRewardedActions.OnAdShown = LogShown;
    _loggingRewardedActions.OnAdClosed = LogClosed;
    _loggingRewardedActions.OnFastAdFailed = LogFastFailed;
    _loggingFastRewardedCallbacks.OnRewardUser = LogRewardUser;
    _loggingFastRewardedCallbacks.OnAdCanceled = LogCancelled;
    _loggingFastRewardedCallbacks.OnAdShown = LogShown;
    _loggingFastRewardedCallbacks.OnAdClosed = LogClosed;
    _loggingFastRewardedCallbacks.OnFastAdFailed = LogFastFailed;
    // Set for the fast route alone; the regular set gets no logger for a request.
    _loggingFastRewardedCallbacks.OnFastAdRequested = [] { Debug::Log("Fast rewarded ad was requested"); };
}

void RewardedAdDebugPageData::PopulatePage() {
    Page.AddButton("Show Rewarded", Bind("Show", [this] {
                       if (auto* rewarded = Ads::Rewarded()) rewarded->Show(_loggingRewardedActions);
                   }),
                   false);
    Page.AddButton("Force Show FastRewarded", Bind("ShowFastRewarded", [this] { ForceShowFastRewarded(); }), false);
    Page.AddLongText("Stats", [this] { return StatsText(QVAdType::RewardedVideo, "Rewarded"); });
    Page.AddLongText("Events", [this] {
        return EventsText({{"rewardedVideoReady", &EventManager::RewardedVideoReady},
                           {"desiredImpressionRewardedVideo", &EventManager::DesiredImpressionRewardedVideo},
                           {"impressionRewardedVideo", &EventManager::ImpressionRewardedVideo},
                           {"impressionFastRewardedVideo", &EventManager::ImpressionFastRewardedVideo},
                           {"rewardUser", &EventManager::RewardUser},
                           {"rewardCancelled", &EventManager::RewardCancelled}});
    });
    Page.AddLongText("Current Ad Unit Ids", [this] {
        const std::string regular = UnitIdText("Rewarded", [] {
            const auto* rewarded = Ads::Rewarded();
            return rewarded ? rewarded->AdUnitId() : std::nullopt;
        });
        // The fast id comes from the module's config and not from a wrapper, so without a module
        // the regular line is returned alone.
        const Ads* ads = Ads::Instance();
        if (!ads) return regular;
        return regular + "\n" + UnitIdText("Fast Rewarded", [ads] { return ads->Config().FastRewardedId; });
    });
    Page.AddLongText("Ad Bans", [this] { return AdBansText(QVAdType::RewardedVideo); });
}

void RewardedAdDebugPageData::ForceShowFastRewarded() const {
    auto* mediation = Commons.Mediation();
    // The fast show is called on AdmobRewarded itself, so the cast gives null for another kind of
    // unit, just as it does for a null one. A press then does nothing. This route skips the
    // rewarded wrapper, along with whatever checks it makes before a show.
    auto* unit = mediation ? dynamic_cast<Mediation::Implementation::Units::AdmobRewarded*>(mediation->RewardedVideo())
                           : nullptr;
    if (unit) unit->ShowFastRewarded(_loggingFastRewardedCallbacks);
}

std::string RewardedAdDebugPageData::CommonlyNeededInfo() {
    // Has to run before the mediation is dereferenced on the next line.
    if (auto problem = MediationProblem()) return *problem;
    const auto* unit = Commons.Mediation()->RewardedVideo();
    const auto* wrapper = Ads::Rewarded();
    // Availability is the wrapper's answer, not the unit's, so a missing wrapper reads as
    // unavailable even when a unit exists. The detail passed on is the adapter's class name, where
    // the footer, interstitial and medium-rectangle tabs give the latest response info. The lambda
    // needs a unit that is not null.
    return UnitInfoText("Rewarded Ad", "RewardedVideo", unit, wrapper && wrapper->IsAvailable(),
                        [unit] { return std::optional<std::string>(unit->MediationAdapterClassName()); });
}

}  // namespace Tarrow::Modules::Advertisement::DebugPages
