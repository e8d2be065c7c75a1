/*
 * Fills in the bonus figures each time the view is enabled, and every frame picks which of the
 * Take button, the countdown and the reason is visible. All state is read from VipService on
 * demand, so nothing is cached between frames. Taking the bonus goes through OnTakeBonus, which
 * collects first and then sends undo icons flying through the shared UiFlyingItems.
 */
#include "screens/vip/UiVipDailyBonusInfo.h"

#include <cmath>
#include <cstdio>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Routine.h"
#include "screens/rewards/UiFlyingItems.h"
#include "screens/vip/VipService.h"

namespace Hearts {

namespace {

constexpr const char* UndoItem = "item_undo";
constexpr long SecondsPerDay = 24 * 60 * 60;

using Tarrow::Modules::VipStatus::VipDailyBonusStatus;

VipDailyBonusStatus BonusStatus() {
    const auto* vip = VipService::Current();
    return vip ? vip->GetVipDailyBonusStatus() : VipDailyBonusStatus::Unavailable;
}

bool AnyPlanActive(const Tarrow::Modules::VipStatus::IVipStatus& vip) {
    return !vip.GetActiveSubscriptions().empty();
}

}  // namespace

void UiVipDailyBonusInfo::Awake() {
    if (auto* button = TakeBonus.Get()) button->OnClick().AddListener([this] { OnTakeBonus(); });
}

// The merged bonus of the active plans: what a Take grants.
int UiVipDailyBonusInfo::GetDailyUndoCount() {
    const auto* vip = VipService::Current();
    if (!vip) return 0;
    // A null plan here means "use the merged values"; that happens with an active plan, and also
    // when there is no first plan to fall back on.
    const auto* plan = AnyPlanActive(*vip) ? nullptr : vip->FirstPlan();
    for (const auto& item : plan ? plan->DailyBonus.Items : vip->GetDailyBonusItems())
        if (item.ItemId == UndoItem) return item.Count;
    return 0;
}

int UiVipDailyBonusInfo::GetCoinsBonus() {
    const auto* vip = VipService::Current();
    if (!vip) return 0;
    const auto* plan = AnyPlanActive(*vip) ? nullptr : vip->FirstPlan();
    // The multiplier becomes a percentage over 1: 1.5 gives 50. Rounding matters because 1.15f is
    // stored slightly low and comes to about 14.999998, which a bare cast would cut to 14.
    const float percent = ((plan ? plan->CoinsMultiplier : vip->CoinsMultiplier()) - 1.0f) * 100.0f;
    return static_cast<int>(std::nearbyintf(percent));  // halves to even
}

std::string UiVipDailyBonusInfo::FormatTimeout(float seconds) {
    // Fractions are dropped and negative values count as 0. 90061 seconds is 25:01:01 and shows as
    // 01:01:01, while a full day shows as 00:00:00.
    const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600 % (SecondsPerDay / 3600), whole / 60 % 60,
                  whole % 60);
    return text;
}

void UiVipDailyBonusInfo::OnEnable() {
    if (auto* text = UndoCount.Get()) text->SetText(std::to_string(GetDailyUndoCount()));
    if (auto* text = BonusCoins.Get()) text->SetText(std::to_string(GetCoinsBonus()) + "%");
}

void UiVipDailyBonusInfo::OnDisable() {
    if (auto* flying = UiFlyingItems::Instance()) flying->StopAllAnimations();
}

void UiVipDailyBonusInfo::Update() {
    auto* take = TakeBonus.Get();
    auto* timerParent = TimerParent.Get();
    if (take || timerParent) {
        // Available shows Take alone. Unavailable shows the reason if the layout has that text,
        // otherwise the timer. Other statuses show the timer.
        const VipDailyBonusStatus status = BonusStatus();
        if (take) take->Owner().SetActive(status == VipDailyBonusStatus::Available);
        // A countdown of 0 that never runs says nothing: without a bonus to count to, the reason shows.
        const bool reason = status == VipDailyBonusStatus::Unavailable && Reason.Get();
        if (timerParent) timerParent->SetActive(status != VipDailyBonusStatus::Available && !reason);
        ShowReason(reason);
    }
    if (!timerParent || !timerParent->ActiveSelf()) return;
    if (auto* text = Timer.Get()) {
        const auto* vip = VipService::Current();
        text->SetText(FormatTimeout(vip ? vip->GetDailyBonusTimeout() : 0));
    }
}

void UiVipDailyBonusInfo::ShowReason(bool shown) {
    auto* text = Reason.Get();
    if (!text) return;
    // This runs every frame, so the active flag and the text are touched only when they differ.
    if (text->Owner().ActiveSelf() != shown) text->Owner().SetActive(shown);
    if (!shown) return;
    const auto* vip = VipService::Current();
    const char* key = vip && AnyPlanActive(*vip) ? NoTimeKey : NoPlanKey;
    const std::string wanted = Tarrow::LocalizationString{key}.ToString();
    if (text->GetText() != wanted) text->SetText(wanted);
}

void UiVipDailyBonusInfo::OnTakeBonus() {
    auto* vip = VipService::Current();
    if (!vip) return;
    // The count is read before collecting, so the icons match what was on offer at the press.
    const int count = GetDailyUndoCount();
    vip->CollectDailyBonus();
    auto* flying = UiFlyingItems::Instance();
    auto* from = UndoCount.Get();
    auto* to = UndoAnimationAnchor.Get();
    // The bonus is already collected here; a missing part of the layout costs only the animation.
    if (!flying || !from || !to || count <= 0) return;
    const auto* fromRect = from->Owner().GetComponent<Engine::Ui::RectTransform>();
    if (!fromRect) return;
    // The routine is started on the flying-items object, not on this view, so OnDisable turns to
    // that same object to stop it.
    flying->StartRoutine(flying->Animating(fromRect->WorldPosition(), to->WorldPosition(), UndoItem, count));
}

}  // namespace Hearts
