/*
 * Builds the VIP page once the service is ready and keeps it until a rebuild is asked for. The
 * perk and plan rows ask ReadyVip again at each refresh, while the set of bonus items and plans is
 * fixed when the page is built. An enable that comes too early adds nothing and leaves the created
 * flag false, so a later enable tries again.
 */
#include "Tarrow/DebugMenu/Pages/VipStatusDebugMenu.h"

#include <algorithm>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/RichText.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::DebugMenu::Pages {

using Modules::VipStatus::VipDailyBonusStatus;
using Modules::VipStatus::VipStatus;

namespace {

const DebugPageRegistrar<VipStatusDebugMenu> registrar;

// The service as it stands; none before it exists (asking its Instance would make one).
VipStatus* ReadyVip() {
    auto* vip = VipStatus::UnsafeInstance();
    return vip && vip->Status() == ModuleStatus::Ready ? vip : nullptr;
}

std::string BonusStatusName(VipDailyBonusStatus status) {
    switch (status) {
        case VipDailyBonusStatus::Available: return "Available";
        case VipDailyBonusStatus::Unavailable: return "Unavailable";
        case VipDailyBonusStatus::CollectedToday: return "CollectedToday";
    }
    // Reached only by a value outside the named three, which is then shown as its number.
    return std::to_string(static_cast<int>(status));
}

}  // namespace

void VipStatusDebugMenu::OnEnable() {
    if (ReadyVip()) CreatePage();
}

void VipStatusDebugMenu::RebuildPage() {
    ClearPage();
    // Must be reset before the call, as CreatePage returns at once while the flag is set. If the
    // service is no longer ready, the page stays empty and the next enable can fill it.
    created = false;
    CreatePage();
}

void VipStatusDebugMenu::CreatePage() {
    if (created) return;
    auto* vip = ReadyVip();
    if (!vip) return;
    AddButton("Rebuild Page", Bind("RebuildPage", [this] { RebuildPage(); }));
    // The rows read the service at each refresh: it may be gone by then.
    AddText("Is Vip", [] {
        const auto* v = ReadyVip();
        return GetBoolText(v && !v->GetActiveSubscriptions().empty());
    });
    // A missing or unready service reads as False here, and as a multiplier of 0 further down.
    AddText("No Ads", [] { return GetBoolText(ReadyVip() && ReadyVip()->IsNoAds()); });
    AddText("Double EXP", [] { return GetBoolText(ReadyVip() && ReadyVip()->IsDoubleExp()); });
    AddText("Coins Mult", [] {
        const auto* v = ReadyVip();
        return TextFormat::FormatValue(v ? v->CoinsMultiplier() : 0.0f, {});
    });
    AddText("Daily Bonus Status", [] {
        const auto* v = ReadyVip();
        return v ? BonusStatusName(v->GetVipDailyBonusStatus()) : std::string();
    });
    AddText("Daily Bonus Items:", std::string());
    // The items and their counts are read once, so they stay as they are until the page is
    // rebuilt.
    for (const auto& grant : vip->GetDailyBonusItems())
        AddText(RichText::ColoredText(grant.ItemId, Color{0, 1, 0, 1}), std::to_string(grant.Count));
    AddButton("Collect Daily Bonus", Bind("CollectDailyBonus", [] {
                  if (auto* v = ReadyVip()) v->CollectDailyBonus();
              }));
    AddText("Subscriptions:", std::string());
    // Each callback keeps its own copy of the id and searches the active plans at every refresh,
    // so a row can change between Active and Inactive without a rebuild.
    for (const auto& id : vip->GetSubscriptions())
        AddText(std::string(), [id] {
            const auto* v = ReadyVip();
            if (!v) return GetActiveText(false);
            const auto active = v->GetActiveSubscriptions();
            return GetActiveText(std::find(active.begin(), active.end(), id) != active.end());
        });
    // Set last, so the early return for an unready service leaves the page open to another try.
    created = true;
}

std::string VipStatusDebugMenu::GetBoolText(bool value) {
    return value ? DebugColorHelper::Green("True") : DebugColorHelper::Red("False");
}

std::string VipStatusDebugMenu::GetActiveText(bool active) {
    return active ? DebugColorHelper::Green("Active") : DebugColorHelper::Red("Inactive");
}

}  // namespace Tarrow::DebugMenu::Pages
