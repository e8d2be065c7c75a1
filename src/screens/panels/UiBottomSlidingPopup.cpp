/*
 * Runs the sheet's show and hide as mirrored steps guarded by one flag: Show pauses the game
 * tasks, takes the back key and bans the footer banner, and Hide gives them back. The ad comes
 * last, when the show fade completes and PlaceMrec has sized its slot. Both directions kill the
 * tweens on the panel and the group before starting their own, so a quick reversal does not leave
 * two animations pulling at once.
 */
#include "screens/panels/UiBottomSlidingPopup.h"

#include <algorithm>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Tarrow/Native/Native.h"
#include "engine/GameObject.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"
#include "game/Animation/TableTweens.h"
#include "game/session/GameTasks.h"
#include "screens/panels/PanelMrec.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

using Tarrow::Modules::Advertisement::Ads;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;

using Tarrow::QVAdType;

void UiBottomSlidingPopup::Show() {
    if (up) return;
    up = true;
    auto* tweens = TableTweens::Instance();
    if (auto* content = Content.Get()) content->SetActive(true);
    if (auto* panel = Panel.Get(); panel && tweens) {
        tweens->Tweens().Kill(*panel);
        // Starts one panel height below its resting place at zero: a panel 620 high begins at y =
        // -620.
        panel->SetAnchoredPosition({0, -panel->Height()});
        tweens->Tweens().MoveAnchored(*panel, {0, 0}, AppearTime);
    }
    if (auto* group = ContentCanvasGroup.Get(); group && tweens) {
        tweens->Tweens().Kill(*group);
        group->SetAlpha(0);
        // The fade lasts as long as the slide, so the slot's corners are read when the panel is
        // due at rest.
        tweens->Tweens().Alpha(*group, 1, AppearTime).OnComplete([this] { PlaceMrec(); });
    }
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
    if (auto* placeholder = BannerPlaceholder.Get()) placeholder->Owner().SetActive(false);
    AdVisibilityBanManager::AddBan(QVAdType::Banner, _footerBan);
    if (auto* tasks = GameTasks::Instance()) tasks->Pause();
    auto* mrec = Ads::Mrec();
    if (mrec && mrec->IsAvailable() && tweens) {
        SetButtonsInteractable(false);
        // The delayed call is keyed to this component so that Hide can kill it; otherwise it could
        // enable the buttons of a sheet already leaving.
        tweens->Tweens().DelayedCall(this, ButtonActivationDelay, [this] { SetButtonsInteractable(true); });
    } else {
        SetButtonsInteractable(true);
    }
}

// Once, at the end of the show fade: the slot takes the ad's size, or collapses without one.
void UiBottomSlidingPopup::PlaceMrec() {
    auto* placeholder = BannerPlaceholder.Get();
    if (placeholder) placeholder->Owner().SetActive(true);
    auto* element = BannerPlaceholderLE.Get();
    auto* mrec = Ads::Mrec();
    if (mrec && mrec->IsAvailable() && placeholder) {
        Engine::Ui::Vec2 size{Tarrow::Native::ConvertDPToPixels(mrec->SizeInDp().Width),
                              Tarrow::Native::ConvertDPToPixels(mrec->SizeInDp().Height)};
        if (const auto* canvas = placeholder->GetCanvas()) {
            const auto screen = canvas->ScreenSize();
            const auto units = canvas->CanvasSize();
            // Turns screen pixels into canvas units: 750 pixels on a screen 1440 wide with a
            // canvas of 1080 units become 562.5. The lower bound of 1 avoids dividing by zero.
            size = {size.x * units.x / std::max(1.0f, screen.x), size.y * units.y / std::max(1.0f, screen.y)};
        }
        if (element) element->SetPreferredSize(size);
        // The rebuild must come before ShowOver, which takes the ad's position from the slot's
        // corners.
        if (auto* root = RecalculateLayout.Get()) Engine::Ui::LayoutRebuilder::Rebuild(*root);
        PanelMrec::ShowOver(*mrec, *placeholder);
        return;
    }
    if (element) element->SetPreferredHeight(1);
    if (auto* root = RecalculateLayout.Get()) Engine::Ui::LayoutRebuilder::Rebuild(*root);
}

void UiBottomSlidingPopup::Hide() {
    if (!up) return;
    up = false;
    if (auto* tweens = TableTweens::Instance()) {
        auto& tweener = tweens->Tweens();
        tweener.Kill(*this);  // a pending button activation
        if (auto* panel = Panel.Get()) {
            tweener.Kill(*panel);
            // Snaps to the resting place first, so a hide during the show still slides the full
            // height.
            panel->SetAnchoredPosition({0, 0});
            tweener.MoveAnchored(*panel, {0, -panel->Height()}, AppearTime);
        }
        if (auto* group = ContentCanvasGroup.Get()) {
            tweener.Kill(*group);
            group->SetAlpha(1);
            tweener.Alpha(*group, 0, AppearTime).OnComplete([this] {
                if (auto* content = Content.Get()) content->SetActive(false);
            });
        }
    } else if (auto* content = Content.Get()) {
        // Without tweens there is no fade end to wait for, so the content goes off at once.
        content->SetActive(false);
    }
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
    if (auto* mrec = Ads::Mrec()) mrec->Hide();
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
    if (auto* tasks = GameTasks::Instance()) tasks->Resume();
    SetButtonsInteractable(false);
}

void UiBottomSlidingPopup::OnEscButtonPressed() {
    if (!IgnoreBackButton) Hide();
}

void UiBottomSlidingPopup::OnDestroy() {
    // Destroyed while up, the sheet would leave the tasks paused. After a Hide they have already
    // been resumed, hence the check.
    if (up)
        if (auto* tasks = GameTasks::Instance()) tasks->Resume();
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
}

void UiBottomSlidingPopup::SetButtonsInteractable(bool interactable) {
    if (auto* yes = ButtonYes.Get()) yes->SetInteractable(interactable);
    if (auto* no = ButtonNo.Get()) no->SetInteractable(interactable);
}

}  // namespace Hearts
