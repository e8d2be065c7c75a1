/*
 * Keeps a shared answer to whether ads may show, and reports the screen's orientation and the
 * footer banner's height. After Start, a routine waits for both no-ads services, computes the
 * answer and then subscribes, so that a later grant or inventory change computes it anew. The
 * answer lives in static state and is shared between instances.
 */
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "engine/World.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/Services/INoAdsItemSource.h"
#include "ui_toolkit/Services/IVipNoAdsSource.h"

namespace UiToolkit {

AdjusterDataProvider::Shared& AdjusterDataProvider::State() {
    static Shared shared;
    return shared;
}

bool AdjusterDataProvider::IsLandscape() {
    const Platform::DeviceProfile& profile = Tarrow::Utilities::DeviceScreen::Profile();
    // A square screen counts as not landscape.
    return profile.ScreenWidth > profile.ScreenHeight;
}

void AdjusterDataProvider::CheckIfAdsAllowed() {
    const auto& vip = Tarrow::ServiceLocator<IVipNoAdsSource>::Instance();
    const auto& items = Tarrow::ServiceLocator<INoAdsItemSource>::Instance();
    // Either source alone turns ads off, and an absent service counts as no grant.
    const bool noAds = (vip && vip->IsNoAds()) || (items && items->HasNoAdsItem());
    State().areAdsAllowed = !noAds;
}

int AdjusterDataProvider::GetFooterBannerHeight() {
    return BannerHeightProvider::FooterHeight();
}

AdjusterDataProvider* AdjusterDataProvider::GetDataProvider(const Engine::World& world) {
    static Engine::Handle<AdjusterDataProvider> cached;
    // The world is searched when the handle holds no object; otherwise the cached provider is
    // returned, whichever world is passed.
    if (!cached) cached = world.FindObjectOfType<AdjusterDataProvider>();
    return cached.Get();
}

void AdjusterDataProvider::Start() {
    StartRoutine(WaitForServices());
}

Engine::Routine AdjusterDataProvider::WaitForServices() {
    co_await Engine::Wait::Until([] {
        return Tarrow::ServiceLocator<IVipNoAdsSource>::Instance() &&
               Tarrow::ServiceLocator<INoAdsItemSource>::Instance();
    });
    CheckIfAdsAllowed();
    // The listeners capture nothing and call a static method, so they do not need this component
    // to be alive.
    Tarrow::ServiceLocator<IVipNoAdsSource>::Instance()->SubscribeVipGranted(
        [](const std::string&) { CheckIfAdsAllowed(); });
    Tarrow::ServiceLocator<INoAdsItemSource>::Instance()->SubscribeInventoryChanged(
        [] { CheckIfAdsAllowed(); });
}

}  // namespace UiToolkit
