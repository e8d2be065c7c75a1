/*
 * Provides a debug page that shows the inventory's items and changes them. Each showing starts a
 * routine that waits until an inventory exists, subscribes to its change event and fills the list;
 * each change event then rebuilds the list from nothing. The clear, add and remove buttons use the
 * handle kept by the page, whereas the status and the list ask for the current instance.
 */
#include "debug/InventoryDebugMenu.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "Tarrow/Modules/OnlineTime/OnlineTimeProxy.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Time/TimeProvider.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "engine/Wait.h"

namespace Hearts {

using Tarrow::DebugColorHelper;
using Tarrow::Modules::Inventory::Inventory;

namespace {

// Kept for the effect of its construction alone; no other code here names it.
const Tarrow::DebugMenu::DebugPageRegistrar<InventoryDebugMenu> registrar;

}  // namespace

void InventoryDebugMenu::OnEnable() {
    if (!rowsCreated) CreateRows();
    // Started at every showing, not just the first. Subscribe drops the earlier subscription, so
    // repeats do not double the updates.
    StartRoutine(WaitForInventory());
}

void InventoryDebugMenu::OnDestroy() {
    // The change event holds a callback that captures this page, so it has to be withdrawn before
    // the page is gone.
    Unsubscribe();
}

void InventoryDebugMenu::CreateRows() {
    rowsCreated = true;
    // May be null at this point; Subscribe fills the handle once an inventory exists.
    inventory_ = Inventory::Instance();
    AddText("Status", [] { return GetStatus(); });
    AddButton("Initialize", Bind("Initialize", [] { Initialize(); }));
    AddButton("Clear Inventory", Bind("ClearInventory", [this] { ClearInventory(); }));
    AddButton("Update List", Bind("UpdateList", [this] { UpdateList(); }));
    using Ads = Tarrow::Helpers::InventoryAdsExtension;
    // One entry makes two buttons: the item text goes into both captions, the two names go to
    // Bind, and the function pointers do the change.
    struct Pair {
        const char* item;
        const char* addName;
        const char* removeName;
        void (*add)(Ads::IInventory&);
        void (*remove)(Ads::IInventory&);
    };
    static constexpr Pair pairs[] = {
        {"'No Ads Item'", "AddNoAdsItem", "RemoveNoAdsItem", &Ads::AddNoAdsItem, &Ads::RemoveNoAdsItem},
        {"temporary 'No Ads Item'", "AddTemporaryNoAdsItem", "RemoveTemporaryNoAdsItem", &Ads::AddTemporaryNoAdsItem,
         &Ads::RemoveTemporaryNoAdsItem},
        {"'No Footers Item'", "AddNoFootersItem", "RemoveNoFootersItem", &Ads::AddNoFootersItem,
         &Ads::RemoveNoFootersItem},
        {"'No Mrecs Item'", "AddNoMrecsItem", "RemoveNoMrecsItem", &Ads::AddNoMrecsItem, &Ads::RemoveNoMrecsItem},
        {"'No Interstitials Item'", "AddNoInterstitialsItem", "RemoveNoInterstitialsItem",
         &Ads::AddNoInterstitialsItem, &Ads::RemoveNoInterstitialsItem},
    };
    for (const Pair& pair : pairs) {
        const std::string add = std::string("Add ") + pair.item;
        const std::string remove = std::string("Remove ") + pair.item;
        // Caption and function pointer are captured by value, because the loop's strings no longer
        // exist when the button is pressed.
        AddButton(add, Bind(pair.addName, [this, add, f = pair.add] { OnInventory(add, f); }), true);
        AddButton(remove, Bind(pair.removeName, [this, remove, f = pair.remove] { OnInventory(remove, f); }), true);
    }
}

void InventoryDebugMenu::OnInventory(const std::string& button, void (*change)(Tarrow::Modules::Inventory::IInventory&)) {
    auto* inventory = inventory_.Get();
    if (!inventory) {
        Tarrow::Debug::LogWarning("Inventory: " + button + " needs the inventory");
        return;
    }
    change(*inventory);
}

Engine::Routine InventoryDebugMenu::WaitForInventory() {
    // Waits for the instance to exist, not for it to be initialized. The Initialize button on this
    // page can be what ends the wait.
    co_await Engine::Wait::Until([] { return Inventory::Instance() != nullptr; });
    Subscribe(*Inventory::Instance());
    UpdateList();
}

void InventoryDebugMenu::Subscribe(Inventory& inventory) {
    // Dropping the old subscription first keeps the page at one, even if that was on a different
    // inventory.
    Unsubscribe();
    // A live handle is kept; only an empty one is filled.
    if (!inventory_) inventory_ = &inventory;
    inventory.InventoryChanged().Subscribe({this, "UpdateList", [this] { UpdateList(); }});
    subscribed_ = &inventory;
}

void InventoryDebugMenu::Unsubscribe() {
    // Callbacks of this kind cannot be compared, so owner and name must identify the subscription
    // and an empty callback will do. If the inventory is already gone there is nothing to
    // withdraw.
    if (auto* inventory = subscribed_.Get()) inventory->InventoryChanged().Unsubscribe({this, "UpdateList", [] {}});
    subscribed_ = nullptr;
}

std::string InventoryDebugMenu::GetStatus() {
    const auto* inventory = Inventory::Instance();
    if (!inventory) return DebugColorHelper::Yellow("Instance is NULL");
    return "Items: " + std::to_string(inventory->GetItems().size()) +
           ", TempItems: " + std::to_string(inventory->GetTemporaryItems().size());
}

void InventoryDebugMenu::Initialize() {
    // Cloud and remote config are started first, because the inventory is given both when it is
    // initialized.
    auto* cloud = Tarrow::Modules::DataCloud::DataCloud::CreateInstance();
    if (cloud) cloud->Initialize();
    auto* remoteConfig = Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::CreateInstance();
    if (remoteConfig) remoteConfig->Initialize();
    auto* inventory = Inventory::CreateInstance();
    // Checked after all three were tried, so one missing module does not keep the others from
    // being created.
    if (!inventory || !cloud || !remoteConfig) {
        Tarrow::Debug::LogWarning("Inventory: a module to start the inventory with is missing");
        return;
    }
    // Over a running inventory this keeps it as it is.
    inventory->Initialize(cloud,
                          std::make_shared<Tarrow::TimeProvider>(
                              std::make_shared<Tarrow::Modules::OnlineTime::OnlineTimeProxy>()),
                          remoteConfig);
}

void InventoryDebugMenu::ClearInventory() {
    auto* inventory = inventory_.Get();
    if (!inventory) {
        Tarrow::Debug::LogWarning("Inventory: no inventory to clear");
        return;
    }
    inventory->ClearInventory();
}

void InventoryDebugMenu::UpdateList() {
    // Old rows go before the inventory is checked, so a missing inventory leaves an empty list and
    // not stale rows.
    for (const auto& row : contentList) RemoveItem(row.Get());
    contentList.clear();
    const auto* inventory = Inventory::Instance();
    if (!inventory) return;
    for (const auto& item : inventory->GetItems()) {
        const std::string count = std::to_string(item.Count);
        // A count of 3 with a capacity of 5 reads 3/5 with the 3 in green; a count of 0 is yellow.
        const std::string value = (item.Count != 0 ? DebugColorHelper::Green(count) : DebugColorHelper::Yellow(count)) +
                                  "/" + std::to_string(inventory->GetItemsCapacity(item.ItemId));
        contentList.emplace_back(AddText(item.ItemId, value));
    }
    for (const auto& item : inventory->GetTemporaryItems())
        contentList.emplace_back(AddText(item.ItemId, TimeSpanText(inventory->GetTemporaryItemExpiresIn(item))));
}

// Formats a span as days, hours, minutes and seconds, with days and fraction only when they are
// not zero: 93784.5 gives 1.02:03:04.5000000.
std::string InventoryDebugMenu::TimeSpanText(double seconds) {
    // Infinity and NaN become a dash. NaN would otherwise pass the clamp below and reach an
    // integer cast whose result is undefined.
    if (!std::isfinite(seconds)) return "-";
    constexpr double TicksPerSecond = 1e7;
    // Past the largest span a 64-bit tick count holds: the largest one.
    constexpr double MaxTicks = 9.2e18;
    // Works on the magnitude and adds the sign later, so the divisions and remainders below never
    // meet a negative number.
    const double rounded = std::round(std::fabs(seconds) * TicksPerSecond);
    // The cap lies just under the 64-bit limit of about 9.223e18, so the cast cannot overflow.
    const auto ticks = static_cast<std::int64_t>(rounded > MaxTicks ? MaxTicks : rounded);
    constexpr std::int64_t TicksPerSecondInt = 10'000'000;
    const std::int64_t fraction = ticks % TicksPerSecondInt;
    std::int64_t whole = ticks / TicksPerSecondInt;
    // Each step takes a remainder and passes on the quotient: 93784 gives 4 seconds and 1563
    // minutes, then 3 minutes and 26 hours, then 2 hours and 1 day.
    const std::int64_t secs = whole % 60;
    whole /= 60;
    const std::int64_t minutes = whole % 60;
    whole /= 60;
    const std::int64_t hours = whole % 24;
    const std::int64_t days = whole / 24;
    char buffer[64];
    // A negative span that rounds to zero ticks gets no minus: -0.00000001 seconds is a tenth of a
    // tick and prints 00:00:00.
    std::string text = seconds < 0 && ticks != 0 ? "-" : "";
    if (days > 0) text += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(secs));
    text += buffer;
    if (fraction != 0) {
        // Seven padded digits, one tick each, so 0.05 seconds is 500000 ticks and prints .0500000;
        // without the padding it would read as half a second.
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

}  // namespace Hearts
