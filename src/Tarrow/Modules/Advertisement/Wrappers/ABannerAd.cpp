/*
 * Combines the wish to see a banner with the bans on its kind and turns the result into visibility
 * calls on the unit that BannerUnit returns. Show is the one way to visible and asks the ban
 * registry before it touches the unit's visibility; SoftHide is the one way to hidden, and Hide
 * and the handler of added bans go through it. OnAdShown and OnAdHidden follow the unit's own
 * answer, so a call that the unit answers with false raises nothing. Initialize and Cleanup
 * bracket the time in which bans are followed.
 */
#include "Tarrow/Modules/Advertisement/Wrappers/ABannerAd.h"

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Wrappers/AdCallbackGuard.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

namespace {

using Common::AdVisibilityBan;
using Common::AdVisibilityBanManager;
using BanListener = Event<QVAdType, const AdVisibilityBan&>::Listener;

constexpr const char* kBanAdded = "OnVisibilityBanAdded";
constexpr const char* kBanRemoved = "OnVisibilityBanRemoved";

// Named by this wrapper and the handler, so Cleanup finds what Initialize subscribed.
BanListener Handler(const void* target, const char* name, std::function<void(QVAdType)> handle) {
    return BanListener(target, name,
                       [handle = std::move(handle)](QVAdType type, const AdVisibilityBan&) { handle(type); });
}

}  // namespace

ABannerAd::~ABannerAd() {
    // The subscribed handlers hold a plain pointer to this object, so they must leave the
    // registry's events before it is destroyed.
    Cleanup();
}

bool ABannerAd::IsAdUnitAllowedToBeShown() const {
    return AdVisibilityBanManager::CanBeShown(AdType());
}

void ABannerAd::Initialize() {
    if (_subscribed) return;
    _subscribed = true;
    AdVisibilityBanManager::OnVisibilityBanAdded().Subscribe(
        Handler(this, kBanAdded, [this](QVAdType type) { OnVisibilityBanAdded(type); }));
    AdVisibilityBanManager::OnVisibilityBanRemoved().Subscribe(
        Handler(this, kBanRemoved, [this](QVAdType type) { OnVisibilityBanRemoved(type); }));
}

void ABannerAd::Cleanup() {
    if (!_subscribed) return;
    _subscribed = false;
    AdVisibilityBanManager::OnVisibilityBanAdded().Unsubscribe(Handler(this, kBanAdded, nullptr));
    AdVisibilityBanManager::OnVisibilityBanRemoved().Unsubscribe(Handler(this, kBanRemoved, nullptr));
}

void ABannerAd::ShowAdUnitIfItWantsToBeShown() {
    if (_unitWantsToBeShown) Show();
}

bool ABannerAd::Show() {
    // Recorded before the ban check, so a show refused by a ban is made up for when the ban goes.
    _unitWantsToBeShown = true;
    if (!IsAdUnitAllowedToBeShown()) return false;
    auto* unit = BannerUnit();
    if (!unit || !unit->SetVisibility(true)) return false;
    AdCallbackGuard::Raise(_onAdShown, _errorFormat, "OnAdShown");
    return true;
}

void ABannerAd::SoftHide() {
    auto* unit = BannerUnit();
    if (!unit || !unit->SetVisibility(false)) return;
    AdCallbackGuard::Raise(_onAdHidden, _errorFormat, "OnAdHidden");
}

void ABannerAd::Hide() {
    // Cleared before the unit hides, so a listener of OnAdHidden already sees the wish as gone.
    _unitWantsToBeShown = false;
    SoftHide();
}

std::optional<std::string> ABannerAd::AdUnitId() const {
    if (auto* unit = BannerUnit()) return unit->AdUnitId();
    return std::nullopt;
}

bool ABannerAd::IsAvailable() const {
    auto* unit = BannerUnit();
    return unit && unit->IsLoaded();
}

ABannerAd::Size ABannerAd::SizeInPixels() const {
    auto* unit = BannerUnit();
    return unit ? unit->AdSizeInPixels() : Size{};
}

ABannerAd::Size ABannerAd::SizeInDp() const {
    auto* unit = BannerUnit();
    return unit ? unit->AdSizeInDp() : Size{};
}

bool ABannerAd::ShowOnTop() {
    if (auto* unit = BannerUnit()) unit->SetPositionToTop();
    return Show();
}

bool ABannerAd::ShowOnBottom() {
    if (auto* unit = BannerUnit()) unit->SetPositionToBottom();
    return Show();
}

void ABannerAd::OnVisibilityBanAdded(QVAdType type) {
    if (type == AdType()) SoftHide();
}

void ABannerAd::OnVisibilityBanRemoved(QVAdType type) {
    if (type != AdType()) return;
    // One removal need not free the kind: with two bans on it, the first removal finds CanBeShown
    // false and does nothing, and the second shows the ad.
    if (AdVisibilityBanManager::CanBeShown(type) && _unitWantsToBeShown) Show();
}

}  // namespace Tarrow::Modules::Advertisement::Wrappers
