/*
 * Runs the popup's opening and closing: Start launches a routine that may call Show by itself
 * once, and button clicks lead to Show or Hide. Both fade the curtains, scale the panel and tell
 * listeners through the event dispatcher. The shownOnce_ flag links the two ways of opening: the
 * first Show, whoever calls it, ends the routine.
 */
#include "screens/vip/UiVipDailyBonusPopup.h"

#include "engine/Routine.h"
#include "engine/Tween/Tweener.h"
#include "engine/Wait.h"
#include "game/Animation/TableTweens.h"
#include "game/Events/IVipDailyBonusShow.h"
#include "game/Events/GameEventsDispatcher.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/vip/VipService.h"

namespace Hearts {

namespace {

void Announce(bool visible) {
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IVipDailyBonusShow>([visible](IVipDailyBonusShow& listener) { listener.OnVipDailyBonusShow(visible); });
}

}  // namespace

void UiVipDailyBonusPopup::Awake() {
    if (auto* button = Close.Get()) button->OnClick().AddListener([this] { OnClose(); });
}

// Start runs once, at the first activation.
void UiVipDailyBonusPopup::Start() {
    StartRoutine(OpenWhenKnown());
}

// Unavailable also means "no plan": then the wait never ends, and a plan started later in the scene opens
// the popup once, as a first look would have.
Engine::Routine UiVipDailyBonusPopup::OpenWhenKnown() {
    using Tarrow::Modules::VipStatus::VipDailyBonusStatus;
    co_await Engine::Wait::Until([this] {
        const auto* vip = VipService::Current();
        // IsReady is tested before vip is used, because it is true only when there is a service. A
        // Show by hand also ends the wait.
        return shownOnce_ || (VipService::IsReady() && vip->GetVipDailyBonusStatus() != VipDailyBonusStatus::Unavailable);
    });
    if (shownOnce_) co_return;
    co_await Engine::Wait::Until([this] { return shownOnce_ || !UiTutorialButton::IsAnyVisible(GetWorld()); });
    if (shownOnce_) co_return;
    // The status is read again, since the tutorial wait can be long. A bonus already collected
    // ends the routine without opening anything.
    if (VipService::Current()->GetVipDailyBonusStatus() == VipDailyBonusStatus::Available) Show();
}

bool UiVipDailyBonusPopup::IsOpen() const {
    // Content stays active until the closing tween completes, so a popup that is still shrinking
    // counts as open.
    const auto* content = Content.Get();
    return content && content->ActiveSelf();
}

bool UiVipDailyBonusPopup::IsAnyOpen(Engine::World& world) {
    for (const auto* popup : world.FindObjectsOfType<UiVipDailyBonusPopup>())
        if (popup->IsOpen()) return true;
    return false;
}

void UiVipDailyBonusPopup::Show() {
    // Set before anything else, so OpenWhenKnown gives up at its next check and cannot open the
    // popup a second time.
    shownOnce_ = true;
    if (auto* content = Content.Get()) content->SetActive(true);
    auto* tweens = TableTweens::Get();
    if (auto* curtains = Curtains.Get()) {
        curtains->SetAlpha(0);
        if (tweens) {
            tweens->Kill(*curtains);
            tweens->Alpha(*curtains, 1, AppearTime);
        } else {
            curtains->SetAlpha(1);
        }
    }
    if (auto* panel = Panel.Get()) {
        if (tweens) {
            // A Hide still in progress would go on shrinking the panel and then switch Content
            // off, so its tween is killed before the new one starts.
            tweens->Kill(*panel);
            panel->SetLocalScale({HiddenScale, HiddenScale});
            tweens->Scale(*panel, {1, 1}, AppearTime);
        } else {
            panel->SetLocalScale({1, 1});
        }
    }
    Announce(true);
}

void UiVipDailyBonusPopup::Hide() {
    auto* tweens = TableTweens::Get();
    if (auto* curtains = Curtains.Get()) {
        curtains->SetAlpha(1);
        if (tweens) {
            tweens->Kill(*curtains);
            tweens->Alpha(*curtains, 0, DisappearTime);
        }
    }
    // The callback captures a copy of the handle instead of this, so it does not depend on the
    // popup still existing when the tween ends.
    Engine::Handle<Engine::GameObject> content = Content;
    auto* panel = Panel.Get();
    if (panel && tweens) {
        tweens->Kill(*panel);
        panel->SetLocalScale({1, 1});
        tweens->Scale(*panel, {HiddenScale, HiddenScale}, DisappearTime).OnComplete([content] {
            if (auto* object = content.Get()) object->SetActive(false);
        });
    } else if (auto* object = content.Get()) {
        object->SetActive(false);
    }
    // Listeners hear of the closing as it begins, while IsOpen can still be true for
    // DisappearTime.
    Announce(false);
}

}  // namespace Hearts
