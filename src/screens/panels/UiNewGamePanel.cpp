/*
 * Confirms and starts a new game. Show and Hide move the sliding popup and tell INewGamePanelShow
 * listeners about it; No only hides, while Yes passes through the interstitial to Confirm, which
 * starts the game and then hides the popup.
 */
#include "screens/panels/UiNewGamePanel.h"

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "engine/Ui/Button.h"
#include "game/Events/INewGamePanelShow.h"
#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"
#include "screens/panels/UiBottomSlidingPopup.h"

namespace Hearts {

using Tarrow::Modules::Advertisement::Ads;
using Tarrow::Modules::Advertisement::Wrappers::InterstitialShowEvent;

namespace {

void Announce(bool visible) {
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<INewGamePanelShow>([visible](INewGamePanelShow& listener) { listener.OnNewGamePanelShow(visible); });
}

}  // namespace

void UiNewGamePanel::Awake() {
    if (auto* yes = ButtonYes.Get()) yes->OnClick().AddListener([this] { OnYes(); });
    if (auto* no = ButtonNo.Get()) no->OnClick().AddListener([this] { Hide(); });
}

void UiNewGamePanel::Show() {
    if (auto* popup = SlidingPopup.Get()) popup->Show();
    Announce(true);
}

void UiNewGamePanel::Hide() {
    if (auto* popup = SlidingPopup.Get()) popup->Hide();
    Announce(false);
}

void UiNewGamePanel::OnYes() {
    // Yes and No go inert with the hide, so one showing starts one game.
    if (auto* yes = ButtonYes.Get()) yes->SetInteractable(false);
    if (auto* no = ButtonNo.Get()) no->SetInteractable(false);
    // Confirm is the single way on: it runs as the interstitial's callback, or directly when there
    // is no interstitial object, so a missing ad module does not block the new game.
    if (auto* interstitial = Ads::Interstitial())
        interstitial->Show(InterstitialShowEvent::NewGame, [this] { Confirm(); });
    else
        Confirm();
}

void UiNewGamePanel::Confirm() {
    // The popup closes even without a controller, so the player is not left with two inert
    // buttons.
    if (auto* controller = GameController::Instance()) controller->StartGame();
    Hide();
}

}  // namespace Hearts
