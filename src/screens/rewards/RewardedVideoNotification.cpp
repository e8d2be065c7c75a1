/*
 * Asks for a confirmation before the caller's action runs, and asks no more once the player has
 * agreed. While open it holds a banner ban, a back-key handler and a pause of the tasks, which
 * Hide gives back. Only the watch button runs the stored callback; closing and the back key leave
 * it uncalled.
 */
#include "screens/rewards/RewardedVideoNotification.h"

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "engine/GameObject.h"
#include "engine/Tween/Tweener.h"
#include "game/Animation/TableTweens.h"
#include "game/session/GameTasks.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts::Ui {

using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;

using Tarrow::QVAdType;

void RewardedVideoNotification::Awake() {
    if (auto* watch = watchButton.Get()) watch->OnClick().AddListener([this] { OnWatchClicked(); });
    if (auto* close = closeButton.Get()) close->OnClick().AddListener([this] { Hide(); });
}

void RewardedVideoNotification::Show(std::function<void()> onConfirmation) {
    // After one confirmation this object passes later requests straight through, without opening,
    // pausing or banning anything.
    if (_isAlreadyShown) {
        if (onConfirmation) onConfirmation();
        return;
    }
    // Already open: only the callback is replaced, so the latest caller is served and the pause
    // and handler are not taken twice.
    if (open) {
        _onConfirmation = std::move(onConfirmation);
        return;
    }
    open = true;
    AdVisibilityBanManager::AddBan(QVAdType::Banner, _footerBan);
    _onConfirmation = std::move(onConfirmation);
    auto* group = canvasGroup.Get();
    if (group) group->Owner().SetActive(true);
    // Without tweens the box and the group keep the scale and alpha they have.
    if (auto* tweens = TableTweens::Get()) {
        if (auto* box = background.Get()) {
            tweens->Kill(*box);
            box->SetLocalScale({appearStartScale, appearStartScale});
            tweens->Scale(*box, {1, 1}, appearTime);
        }
        if (group) {
            tweens->Kill(*group);
            group->SetAlpha(0);
            tweens->Alpha(*group, 1, appearTime);
        }
    }
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
    if (auto* tasks = GameTasks::Instance()) tasks->Pause();
}

void RewardedVideoNotification::Hide() {
    if (!open) return;
    open = false;
    if (auto* group = canvasGroup.Get()) group->Owner().SetActive(false);
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
    if (auto* tasks = GameTasks::Instance()) tasks->Resume();
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
}

void RewardedVideoNotification::OnWatchClicked() {
    // Releases the pause, the back key and the banner ban before the callback starts its own work.
    Hide();
    // Set before the callback runs, so a Show made from inside it is confirmed at once.
    _isAlreadyShown = true;
    // Moved to a local so that the callback can call Show without replacing the function being
    // run. The member is then cleared, since a moved-from std::function has an unspecified value.
    auto confirmation = std::move(_onConfirmation);
    _onConfirmation = nullptr;
    if (confirmation) confirmation();
}

void RewardedVideoNotification::OnEscButtonPressed() {
    Hide();
}

void RewardedVideoNotification::OnDestroy() {
    // The pause is held only while open, so resuming in any other state would release someone
    // else's.
    if (open)
        if (auto* tasks = GameTasks::Instance()) tasks->Resume();
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
}

}  // namespace Hearts::Ui
