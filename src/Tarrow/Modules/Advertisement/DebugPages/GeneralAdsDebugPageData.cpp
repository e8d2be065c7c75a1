/*
 * Fills the tab about the ad module as a whole and carries out its buttons and toggles. The text
 * rows are callbacks that fetch the module or mediation anew, so before set-up they report a
 * problem or stay empty. GetInfo and StatsText build in a string the tabs share, so they clear it
 * first and return their own result. The blocker and the timer overlay are engine components
 * reached through handles, and are looked up or created on demand.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/GeneralAdsDebugPageData.h"

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPageCommons.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMediation.h"
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/World.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

// Amounts are in millionths of a dollar: 1000000 is $1, 100000 is $0.1 and 10000 is $0.01. The
// event goes through the shared hub, not straight to the statistics, so listeners elsewhere take
// it for revenue too.
void GeneralAdsDebugPageData::SendDummyLtvEvent(std::int64_t micros) {
    EventManager::Instance().EmitAdPaidEvent(QVAdType::RewardedVideo, micros, "USD", "dummy");
}

void GeneralAdsDebugPageData::PopulatePage() {
    Page.AddButton("Add $1 to LTV", Bind("SendDummyLtvEvent", [] { SendDummyLtvEvent(1000000); }), false);
    Page.AddButton("Add $0.1 to LTV", Bind("SendDummyLtvEvent", [] { SendDummyLtvEvent(100000); }), true);
    Page.AddButton("Add $0.01 to LTV", Bind("SendDummyLtvEvent", [] { SendDummyLtvEvent(10000); }), true);
    // The new state is ignored because ToggleVisibility flips the blocker instead of setting it.
    // The two agree only if the toggle started from the blocker's real state.
    Page.AddToggle("Fullscreen blocker visible", _isBlockerVisible, [this](bool) {
        if (auto* blocker = Blocker()) blocker->ToggleVisibility();
    });
    Page.AddToggle("Show Ad Timers", false, [this](bool shown) { SetTimersShown(shown); });
    Page.AddLongText("", [this] { return GetInfo(); });
    Page.AddLongText("Permissions", [] { return PermissionsText(); });
    Page.AddLongText("Stats", [this] { return StatsText(); });
    Page.AddLongText("Configs", [] { return ConfigsText(); });
    Page.AddText("Test device enabled:", [this] { return TestDeviceText(); });
    Page.AddButton("Switch test device status", Bind("SwitchTestDeviceStatus", [this] { SwitchTestDeviceStatus(); }),
                   false);
}

void GeneralAdsDebugPageData::UpdateTab() {
    const auto* blocker = Blocker();
    // A missing blocker counts as not visible.
    _isBlockerVisible = blocker && blocker->IsVisible();
}

// The component found last time is used while its handle still resolves. After that the path from
// interstitial wrapper to ad UI to blocker is walked again. A null on the way leaves the handle
// empty and returns null, so the next call searches afresh.
Ui::BlockerActivator* GeneralAdsDebugPageData::Blocker() {
    if (auto* found = _blocker.Get()) return found;
    const auto* interstitial = Ads::Interstitial();
    const auto* adsUi = interstitial ? interstitial->AdsUi() : nullptr;
    _blocker = adsUi ? adsUi->BlockerActivatorComponent() : nullptr;
    return _blocker.Get();
}

std::string GeneralAdsDebugPageData::GetInfo() const {
    // Returning here on a problem is what allows the module to be dereferenced unchecked on the
    // next line.
    if (auto problem = MediationProblem()) return *problem;
    const Ads& ads = *Ads::Instance();
    StringBuilder.clear();
    DebugValueText::AppendValue(StringBuilder, "Mediation", ads.MediationName());
    DebugValueText::AppendValue(StringBuilder, "Admob", ads.AdmobSDKVersion());
    StringBuilder += "Adapters Status\n";
    StringBuilder += Mediation::Implementation::Clients::QVAdmobMediation::Instance().AdaptersStatus();
    return DebugColorHelper::Gray(StringBuilder);
}

std::string GeneralAdsDebugPageData::PermissionsText() {
    const Ads* ads = Ads::Instance();
    return ads ? ads->CurrentAdsPermissions().ToString() : std::string();
}

std::string GeneralAdsDebugPageData::StatsText() const {
    const Ads* ads = Ads::Instance();
    if (!ads) return {};
    const AdsStats& stats = ads->Stats();
    // GetInfo writes to the same buffer, so one of the two must finish its text before the other
    // starts.
    StringBuilder.clear();
    DebugValueText::AppendValue(StringBuilder, "ImpressionsOfAllAds", stats.GetImpressionsOfAllAds());
    DebugValueText::AppendValue(StringBuilder, "DesiredImpressionOfAllAds", stats.GetDesiredImpressionOfAllAds());
    DebugValueText::AppendValue(StringBuilder, "SuccessShowRatioOfAllAds", stats.GetSuccessShowRatioOfAllAds());
    StringBuilder += "\n";
    DebugValueText::AppendValue(StringBuilder, "Cumulative LTV", stats.CumulativeLtv());
    return DebugColorHelper::Gray(StringBuilder);
}

// Builds in a local string, since a static method cannot reach the tab's shared builder.
std::string GeneralAdsDebugPageData::ConfigsText() {
    const Ads* ads = Ads::Instance();
    if (!ads) return {};
    const AdsConfigRemote& remote = ads->Config().Remote;
    std::string text = "Interstitial Probabilities:\n";
    // Pairs a line template with its value, where {0} takes the probability: 0.5 for a new game
    // adds the line "NewGame: 0.5". A further probability needs just one more entry here.
    const std::pair<const char*, float> lines[] = {
        {"NewGame: {0}\n", remote.NewGameInterstitialProbability},
        {"EndGameBeforeResults: {0}\n", remote.EndGameBeforeResultsInterstitialProbability},
        {"EndGameAfterResults: {0}\n", remote.EndGameAfterResultsInterstitialProbability},
        {"BackFromBackground: {0}\n", remote.BackFromBackgroundInterstitialProbability},
        {"CloseMenu: {0}\n", remote.CloseMenuInterstitialProbability},
        {"EndRoundBeforeResults: {0}\n", remote.EndRoundBeforeResultsInterstitialProbability},
        {"EndRoundAfterResults: {0}\n", remote.EndRoundAfterResultsInterstitialProbability},
        {"BackToMainMenu: {0}\n", remote.BackToMainMenuInterstitialProbability},
    };
    for (const auto& [format, probability] : lines) text += TextFormat::Format(format, probability);
    return text;
}

std::string GeneralAdsDebugPageData::TestDeviceText() const {
    const auto* mediation = Commons.Mediation();
    // An empty text keeps "no mediation" distinct from a test mode that is off.
    if (!mediation) return {};
    return mediation->IsTestModeEnabled() ? "True" : "False";
}

void GeneralAdsDebugPageData::SwitchTestDeviceStatus() const {
    auto* mediation = Commons.Mediation();
    if (!mediation) return;
    // The flag is inverted before UpdateTestDeviceStatus is called, so that call already finds the
    // new value.
    mediation->SetIsTestModeEnabled(!mediation->IsTestModeEnabled());
    mediation->UpdateTestDeviceStatus();
}

// Hiding deactivates the overlay's object but keeps it, so the next show reuses the same
// component. Hiding before the first show does nothing and creates nothing.
void GeneralAdsDebugPageData::SetTimersShown(bool shown) {
    auto* timers = _timerDebugger.Get();
    if (!shown) {
        if (timers) timers->Owner().SetActive(false);
        return;
    }
    if (!timers) {
        auto& world = Page.GetWorld();
        auto& object = world.CreateObject(Mediation::TimerDebugger::ObjectName);
        // Lets the overlay outlive scene changes, which would otherwise destroy it and leave the
        // handle empty.
        world.DontDestroyOnLoad(object);
        timers = &object.AddComponent<Mediation::TimerDebugger>();
        _timerDebugger = timers;
    }
    // Runs for new and reused overlays alike, since a reused one may have been deactivated by an
    // earlier hide.
    timers->Owner().SetActive(true);
}

}  // namespace Tarrow::Modules::Advertisement::DebugPages
