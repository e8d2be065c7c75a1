/*
 * Compares orientation and ads state with the last seen values and reports differences to the
 * event bus, through which subscribed switches update at once.
 */
#include "ui_toolkit/Adjuster/AdjusterTracker.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"
#include "ui_toolkit/Services/IGameEventBus.h"

namespace UiToolkit {

void AdjusterTracker::Awake() {
    prevIsLandscape = AdjusterDataProvider::IsLandscape();
    prevIsAds = AdjusterDataProvider::IsAds();
}

void AdjusterTracker::Update() {
    if (const bool landscape = AdjusterDataProvider::IsLandscape(); landscape != prevIsLandscape) {
        // Stored even when there is no bus, so a change seen without one is not announced later.
        prevIsLandscape = landscape;
        if (IGameEventBus* bus = IGameEventBus::Current()) bus->EmitLandscapeChange(landscape);
    }
    if (const bool ads = AdjusterDataProvider::IsAds(); ads != prevIsAds) {
        prevIsAds = ads;
        if (IGameEventBus* bus = IGameEventBus::Current()) bus->EmitAdsAvailableChange(ads);
    }
}

}  // namespace UiToolkit
