/*
 * Shows a medium rectangle, renews its ad when it is hidden rather than on a countdown, and works
 * out where to place it. Hiding compares the age of the ad with the refresh time and may start a
 * load. Both ways of positioning end in the client's SetPosition, and do nothing once the client
 * is gone.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"

#include <cmath>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMediation.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

// The base gets -1 as its refresh time; the real one is kept here as an age limit for
// SetVisibility. Bases are built before members, so Client() already holds the moved client when
// _client is set.
AdmobMrec::AdmobMrec(std::unique_ptr<Api::Clients::IAdmobMrecClient> client,
                     std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, float refreshTimeInSeconds,
                     float tryAgainTimeInSeconds)
    : AAdmobBanner("AdmobMrec", std::move(client), std::move(paidEventsSender), -1,
                   tryAgainTimeInSeconds > 0 ? tryAgainTimeInSeconds : TryAgainTimeInSeconds),
      // The base holds the client it was given: a medium rectangle's.
      _client(static_cast<Api::Clients::IAdmobMrecClient*>(Client())),
      _currentRefreshTimeInSeconds(refreshTimeInSeconds > 0 ? refreshTimeInSeconds : RefreshTimeInSeconds) {}

int AdmobMrec::ImpressionCount() const {
    return EventManager::Instance().ImpressionMrec;
}

bool AdmobMrec::SetVisibility(bool setToVisible) {
    Debug::LogBreadcrumb("AdmobMrec SetVisibility");
    if (!AAdmobBanner::SetVisibility(setToVisible)) return false;
    if (setToVisible) return true;
    // With the default limit of 60 s, an ad loaded 75 s ago is replaced on hiding and one loaded
    // 45 s ago is kept. The retry is stopped first, as it would otherwise send a second request.
    if (SecondsSinceLoaded() > _currentRefreshTimeInSeconds && LoadingState() != Units::LoadingState::Requested) {
        MutableTryAgainTimer().Stop();
        LoadAd();
    }
    return true;
}

void AdmobMrec::SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) {
    Debug::LogBreadcrumb("AdmobMrec SetPosition");
    Api::Clients::IAdmobMrecClient* client = MrecClient();
    if (!client) return;
    if (shouldTransposePivotOnTopLeft) {
        // Moves the point from the centre to the top left corner: for a 600 x 500 rectangle, (540,
        // 900) becomes (240, 650).
        const Size size = AdSizeInPixels();
        x -= static_cast<int>(size.Width / 2);
        y = static_cast<int>(static_cast<float>(y) - size.Height / 2);
    }
    client->SetPosition(x, y);
}

void AdmobMrec::SetPositionBasedOnPercentage(float horizontalPercentageFromLeft, float verticalPercentageFromTop) {
    Debug::LogBreadcrumb("AdmobMrec SetPositionBasedOnPercentage");
    Api::Clients::IAdmobMrecClient* client = MrecClient();
    if (!client) return;
    const float density = Clients::QVAdmobMediation::Instance().DeviceDensity();
    // Written as a negation so that NaN is refused along with zero and negative values, before the
    // divisions below.
    if (!(density > 0)) {
        Debug::LogError("AdmobMrec: no display density; the medium rectangle keeps its place");
        return;
    }
    const auto device = Native::Device();
    // Pixels divided by density give dp, the unit of the 300 x 250 size. A 1080 x 2400 screen at
    // density 3 is 360 x 800 dp, leaving 60 x 550 free; shares of 0.5 give x 30 and y 275.
    const float y =
        (static_cast<float>(device.ScreenHeight) / density - static_cast<float>(MrecHeight)) * verticalPercentageFromTop;
    const float x =
        (static_cast<float>(device.ScreenWidth) / density - static_cast<float>(MrecWidth)) * horizontalPercentageFromLeft;
    // Halves to even, as the default rounding mode does; a value beyond int (a huge share) is refused.
    const float roundedX = std::nearbyint(x), roundedY = std::nearbyint(y);
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    // NaN fails both comparisons and is refused too. Converting a float outside the range of int
    // is undefined behaviour, so this must come before the casts.
    if (!(std::fabs(roundedX) <= kLimit && std::fabs(roundedY) <= kLimit)) {
        Debug::LogError("AdmobMrec: the position share is out of range; the medium rectangle keeps its place");
        return;
    }
    client->SetPosition(static_cast<int>(roundedX), static_cast<int>(roundedY));
}

bool AdmobMrec::ShowMediumRectWithPercentageOfScreen(float horizontal, float vertical) {
    // The result is true even if the visibility did not change or the position was refused.
    SetVisibility(true);
    SetPositionBasedOnPercentage(horizontal, vertical);
    return true;
}

void AdmobMrec::HandleOnAdOpening() {
    // A banner opens its overlay in answer to a tap, so opening counts as the click here.
    EventManager::Instance().EmitClickMrec();
}

void AdmobMrec::EmitShowImpression() {
    AAdmobBanner::EmitShowImpression();
    EventManager::Instance().EmitImpressionMrec();
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
