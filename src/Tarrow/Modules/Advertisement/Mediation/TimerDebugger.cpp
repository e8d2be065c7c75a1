/*
 * Shows a text panel with the load times and timers of the ad units in use. Awake builds the
 * canvas, background and text once, and Update writes the text anew each frame. For each ad kind
 * BuildText picks the unit with Current, finds its class with As and fills a Found record, which
 * AppendBlock prints. Hook subscribes to the Ads module so that a reinitialisation empties the
 * records, and OnDestroy takes the subscription back. The records hold raw pointers into units, so
 * they are refilled before each use.
 */
#include "Tarrow/Modules/Advertisement/Mediation/TimerDebugger.h"

#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "Tarrow/Utilities/EnumNames.h"
#include "Tarrow/Utilities/RichText.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "engine/World.h"

namespace Tarrow::Modules::Advertisement::Mediation {

namespace {

using Implementation::Units::LoadingState;
namespace Units = Implementation::Units;

constexpr Engine::Ui::Color BackgroundColor{0, 0, 0, 0.35f};
constexpr Engine::Ui::Vec2 BackgroundPosition{0, -40};

// A unit of one of the classes whose timers the overlay knows.
template <class Unit, class Base>
const Unit* As(const Base* unit) {
    // Gives null for a unit of another class, which lets callers try one class after the other.
    return dynamic_cast<const Unit*>(unit);
}

// The wrapper's unit when the mediation hands out the same one now; none otherwise.
template <class Wrapper, class Unit>
const Unit* Current(const Api::IAdsMediation* mediation, const Wrapper* wrapper, Unit* (Wrapper::*wrapperUnit)() const,
                    Unit* (Api::IAdsMediation::*mediationUnit)() const) {
    if (!mediation || !wrapper) return nullptr;
    // The getters come in as member pointers, so one template serves all the ad kinds. Comparison
    // is by address: a wrapper still holding unit A while the mediation returns B yields null.
    Unit* unit = (wrapper->*wrapperUnit)();
    return unit && unit == (mediation->*mediationUnit)() ? unit : nullptr;
}

}  // namespace

std::string TimerDebugger::Age(const Units::LastTimesMap& lastTimes, LoadingState state, const DateTime& now) {
    const auto found = lastTimes.find(state);
    // A state with no entry and one holding a default DateTime both count as never reached;
    // without the second test the age would be measured from the default date.
    if (found == lastTimes.end() || found->second == DateTime{}) return "Never";
    return TextFormat::Format(":{0:0}s", now.SecondsSince(found->second));
}

// Builds a chain of objects, the owner's canvas, then the background, then the text, each the
// parent of the next. The owner's parts use GetOrAdd because it may already carry them, while the
// children are new.
void TimerDebugger::Awake() {
    auto& world = GetWorld();
    Owner().SetName(ObjectName);
    Owner().GetOrAddComponent<Engine::Ui::RectTransform>();
    auto& canvas = Owner().GetOrAddComponent<Engine::Ui::Canvas>();
    canvas.SetRenderMode(Engine::Ui::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(SortingOrder);
    _canvas = &canvas;

    auto& background = world.CreateObject("TextBackground", &Owner());
    auto& backgroundRect = background.AddComponent<Engine::Ui::RectTransform>();
    backgroundRect.SetAnchors({0, 0}, {1, 1});
    backgroundRect.SetSizeDelta({0, 0});
    // With the pivot on the top edge, a change in the fitted height moves the bottom edge and
    // leaves the top in place.
    backgroundRect.SetPivot({0.5f, 1});
    backgroundRect.SetAnchoredPosition(BackgroundPosition);
    background.AddComponent<Engine::Ui::VerticalLayoutGroup>().SetChildControlSize(true, true);
    background.AddComponent<Engine::Ui::ContentSizeFitter>().SetVerticalFit(Engine::Ui::FitMode::PreferredSize);
    auto& image = background.AddComponent<Engine::Ui::Image>();
    image.SetColor(BackgroundColor);
    // Neither the background nor the text is a raycast target, so the panel doesn't take touches
    // meant for the interface beneath it.
    image.SetRaycastTarget(false);

    auto& textObject = world.CreateObject("Text", &background);
    auto& textRect = textObject.AddComponent<Engine::Ui::RectTransform>();
    textRect.SetAnchors({0, 0}, {1, 1});
    textRect.SetSizeDelta({0, 0});
    textRect.SetAnchoredPosition({0, 0});
    auto& text = textObject.AddComponent<Engine::Ui::Text>();
    text.SetAutoSize(true, 10, LargestFontSize);
    text.SetFontSize(LargestFontSize);
    text.SetRaycastTarget(false);
    text.SetAlignment(Engine::Ui::TextAnchor::MiddleLeft);
    // The overlay has no font of its own: it writes in the debug menu's.
    if (const auto* menu = DebugMenu::DebugMenuSystem::Instance(); menu && menu->Title.Get())
        text.SetFont(menu->Title->GetFont());
    textObject.AddComponent<Engine::Ui::ContentSizeFitter>().SetVerticalFit(Engine::Ui::FitMode::PreferredSize);
    _text = &text;
}

void TimerDebugger::OnEnable() { Hook(); }

// Called from OnEnable and from each Update, so it must be cheap and repeatable: it returns at
// once while the hooked module lives, and with no module yet it leaves the fields alone and tries
// again next frame.
void TimerDebugger::Hook() {
    // A module made again (its old one gone) is followed too.
    if (_isHooked && _hookedAds.Get()) return;
    Ads* ads = Ads::Instance();
    if (!ads) return;
    // OnDestroy builds its listener from the same owner and the same "ResetCaches" text to remove
    // this one, so the two places must change together.
    ads->OnAdsReinitialized.Subscribe(
        Event<Ads::AdsPermissions>::Listener(this, "ResetCaches", [this](Ads::AdsPermissions) { ResetCaches(); }));
    _hookedAds = ads;
    _isHooked = true;
}

// The subscribed lambda captures this, so it has to leave the event before the overlay is gone. A
// module that is already gone needs no unsubscribing.
void TimerDebugger::OnDestroy() {
    if (Ads* ads = _hookedAds.Get())
        ads->OnAdsReinitialized.Unsubscribe(Event<Ads::AdsPermissions>::Listener(this, "ResetCaches", [](Ads::AdsPermissions) {}));
}

// Reinitialising may replace the units, so the pointers to them and to their timers are dropped
// here.
void TimerDebugger::ResetCaches() {
    _footer = {};
    _mrec = {};
    _interstitial = {};
    _rewarded = {};
}

// find runs only for a non-null unit; otherwise the record is emptied. The returned reference is
// to the cached field itself and shows whatever the next Refresh of that field puts there.
template <class Finder>
const TimerDebugger::Found& TimerDebugger::Refresh(Found& cached, const void* current, Finder find) {
    // Found anew each frame: a freed unit's address may already hold a new unit of another class.
    cached = current ? find() : Found{};
    return cached;
}

void TimerDebugger::Update() {
    // A module made after the overlay still gets its reinitialisations followed.
    Hook();
    BuildText();
    // The handle gives null once the text component is gone, and the frame's text is then simply
    // not shown.
    if (auto* text = _text.Get()) text->SetText(_stringBuilder);
}

void TimerDebugger::BuildText() {
    _stringBuilder.clear();
    _stringBuilder += RichText::Bold("Ad Timers") + "\n\n";
    // Without a module or a mediation, each Current below returns null, the records stay empty and
    // the panel shows only its title and UnsupportedText.
    const Ads* ads = Ads::Instance();
    const Api::IAdsMediation* mediation = ads ? ads->Mediation() : nullptr;
    // A unit counts only while the wrapper and the mediation both hand it out.
    const auto* footer = Current(mediation, ads ? ads->FooterWrapper() : nullptr, &Wrappers::FooterAd::BannerUnit,
                                 &Api::IAdsMediation::FooterBanner);
    const auto* mrec = Current(mediation, ads ? ads->MrecWrapper() : nullptr, &Wrappers::MrecAd::MrecUnit,
                               &Api::IAdsMediation::MediumRect);
    const auto* interstitial = Current(mediation, ads ? ads->InterstitialWrapper() : nullptr,
                                       &Wrappers::InterstitialAd::InterstitialAdUnit, &Api::IAdsMediation::Interstitial);
    const auto* rewarded = Current(mediation, ads ? ads->RewardedWrapper() : nullptr,
                                   &Wrappers::RewardedAd::RewardedUnit, &Api::IAdsMediation::RewardedVideo);

    const Found& footerFound = Refresh(_footer, footer, [footer] {
        // A footer of a class not known here gives an empty record, so it is left out of the
        // panel. This is the only kind that supplies a refresh timer.
        const auto* unit = As<Units::AdmobFooter>(footer);
        return unit ? Found{"AdmobFooter", unit, unit->RefreshTimer(), unit->TryAgainTimer()} : Found{};
    });
    const Found& mrecFound = Refresh(_mrec, mrec, [mrec] {
        const auto* unit = As<Units::AdmobMrec>(mrec);
        return unit ? Found{"AdmobMrec", unit, nullptr, unit->TryAgainTimer()} : Found{};
    });
    const Found& interstitialFound = Refresh(_interstitial, interstitial, [interstitial] {
        if (const auto* unit = As<Units::AdmobInterstitial>(interstitial))
            return Found{"AdmobInterstitial", unit, nullptr, &unit->TryAgainTimer()};
        if (const auto* unit = As<Units::Empty::EmptyInterstitial>(interstitial))
            return Found{Units::Empty::EmptyInterstitial::ClassName, unit, nullptr, &unit->TryAgainTimer()};
        return Found{};
    });
    const Found& rewardedFound = Refresh(_rewarded, rewarded, [rewarded] {
        if (const auto* unit = As<Units::AdmobRewarded>(rewarded))
            return Found{"AdmobRewarded", unit, nullptr, &unit->TryAgainTimer()};
        if (const auto* unit = As<Units::Empty::EmptyRewarded>(rewarded))
            return Found{Units::Empty::EmptyRewarded::ClassName, unit, nullptr, &unit->TryAgainTimer()};
        return Found{};
    });

    // Read once, so that the ages in all blocks are measured from the same moment.
    const DateTime now = DateTime::Now();
    bool any = false;
    for (const Found* found : {&footerFound, &mrecFound, &interstitialFound, &rewardedFound}) {
        // Empty records are skipped here because AppendBlock uses the unit pointer without a
        // check.
        if (!*found) continue;
        AppendBlock(*found, now);
        any = true;
    }
    if (!any) _stringBuilder += std::string(UnsupportedText) + "\n";
}

void TimerDebugger::AppendBlock(const Found& found, const DateTime& now) {
    const auto& lastTimes = found.Unit->LastTimesMap();
    _stringBuilder += RichText::Bold(found.ClassName) + "\n";
    _stringBuilder += "Last Load request: " + Age(lastTimes, LoadingState::Requested, now) + "\n";
    _stringBuilder += "Last Loaded: " + Age(lastTimes, LoadingState::Loaded, now) + "\n";
    _stringBuilder += "Last Failed: " + Age(lastTimes, LoadingState::Failed, now) + "\n";
    _stringBuilder += TextFormat::Format("Loading State: {0}", found.Unit->LoadingState()) + "\n";
    // A null timer leaves out its line: the medium rectangle has no refresh timer, so its block
    // goes from the loading state straight to the try-again timer, if there is one.
    if (found.RefreshTimer) _stringBuilder += found.RefreshTimer->ToString() + "\n";
    if (found.TryAgainTimer) _stringBuilder += found.TryAgainTimer->ToString() + "\n";
    _stringBuilder += "\n";
}

}  // namespace Tarrow::Modules::Advertisement::Mediation
