/*
 * Ties the mini store to the back key by following the store's open and close events. Once the
 * panel exists it subscribes to both; opening pushes this object on the key's handler stack and
 * closing takes it off. On destruction both ties are undone.
 */
#include "screens/crosspromo/CrossPromoMoreGamesController.h"

#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "engine/Wait.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

using Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel;

void CrossPromoMoreGamesController::OnAwake() {
    StartRoutine(WaitForPanel());
}

Engine::Routine CrossPromoMoreGamesController::WaitForPanel() {
    // The panel's instance may not be there yet when this component awakes, and there is nothing
    // to subscribe to before.
    co_await Engine::Wait::Until([] { return UiMiniStoreIconsPanel::Instance() != nullptr; });
    auto* panel = UiMiniStoreIconsPanel::Instance();
    // Kept as a handle so that destruction can tell whether the panel still lives.
    panel_ = panel;
    openToken_ = panel->OnOpen.Subscribe([this] { OnOpened(); });
    closeToken_ = panel->OnClose.Subscribe([this] { OnClosed(); });
}

void CrossPromoMoreGamesController::OnOpened() {
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
}

void CrossPromoMoreGamesController::OnClosed() {
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
}

// The close raises OnClose, which pops this handler.
void CrossPromoMoreGamesController::OnEscButtonPressed() {
    if (auto* panel = UiMiniStoreIconsPanel::Instance()) panel->Close(true);
}

void CrossPromoMoreGamesController::OnDestruction() {
    // Empty when the wait never finished or the panel went first; then there is nothing to
    // unsubscribe from.
    if (auto* panel = panel_.Get()) {
        panel->OnOpen.Unsubscribe(openToken_);
        panel->OnClose.Unsubscribe(closeToken_);
    }
    // A destroyed handler left on the stack would be called.
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
}

}  // namespace Hearts
