/*
 * Shows the coin store in rows of two lifetimes. The status row is made once and reads the
 * services through a callback. The catalogue rows are made by a routine that each enable starts
 * and that first waits for the store module to be ready. Those rows are tracked in contentList, so
 * UpdateStoreInfo can remove exactly them and leave the status row alone.
 */
#include "Tarrow/DebugMenu/Pages/StoreDebugMenu.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "engine/Wait.h"

namespace Tarrow::DebugMenu::Pages {

using Modules::Store::StoreModule;

namespace {

const DebugPageRegistrar<StoreDebugMenu> registrar;

std::string Count(size_t count) {
    return DebugColorHelper::Cyan(std::to_string(count));
}

}  // namespace

void StoreDebugMenu::OnEnable() {
    // Enabling can happen many times; the flag keeps the status row from being added again.
    if (!baseUiCreated) CreateBaseUi();
    // Hiding the page deactivates its object, which ends a routine still waiting.
    StartRoutine(UpdateStoreInfoRoutine());
}

void StoreDebugMenu::CreateBaseUi() {
    baseUiCreated = true;
    AddText("Status", [] { return GetStatus(); });
}

Engine::Routine StoreDebugMenu::UpdateStoreInfoRoutine() {
    // The instance is looked up on every check, so the wait also covers a store module that does
    // not exist yet.
    co_await Engine::Wait::Until([] {
        const auto* store = StoreModule::Instance();
        return store && store->Status() == ModuleStatus::Ready;
    });
    UpdateStoreInfo();
}

// Without a module there is one message and no counts; without a config both counts read NULL.
// With 2 assortments, 1 price list and no inventory the text is, colours aside, "Assortments 2
// PriceLists 1 Coins 0".
std::string StoreDebugMenu::GetStatus() {
    const auto* store = StoreModule::Instance();
    if (!store) return DebugColorHelper::Yellow("Instance is NULL");
    const std::string none = DebugColorHelper::Yellow("NULL");
    const auto* inventory = Modules::Inventory::Inventory::Instance();
    const int coins = inventory ? Modules::Inventory::InventoryCoinsExtension::GetCoins(*inventory) : 0;
    return "Assortments " + (store->HasConfig() ? Count(store->Assortments().size()) : none) + " PriceLists " +
           (store->HasConfig() ? Count(store->PriceLists().size()) : none) + " Coins " +
           DebugColorHelper::Yellow(std::to_string(coins));
}

void StoreDebugMenu::UpdateStoreInfo() {
    // The old rows must go first, or a second showing would list the catalogue twice. Clearing the
    // list then keeps removed rows from being handed to RemoveItem again.
    for (const auto& row : contentList) RemoveItem(row.Get());
    contentList.clear();
    const auto* store = StoreModule::Instance();
    if (!store) return;
    for (const auto& assortment : store->Assortments()) {
        Keep(AddText(assortment.AssortmentId, "Products " + Count(assortment.Products.size())));
        // A grant with a non-zero Seconds is shown by its duration, even if it also has a Count;
        // only Seconds 0 falls back to the Count.
        for (const auto& product : assortment.Products)
            for (const auto& grant : product.Items)
                Keep(AddText(" - " + grant.ItemId,
                             grant.Seconds != 0 ? "Seconds " + DebugColorHelper::Cyan(std::to_string(grant.Seconds))
                                                : "Count " + DebugColorHelper::Cyan(std::to_string(grant.Count))));
        for (const auto& linked : assortment.LinkedSubscriptions)
            Keep(AddText("Linked Subscriptions", std::to_string(linked.size())));
    }
    for (const auto& priceList : store->PriceLists()) {
        Keep(AddText(priceList.PriceListId, "Items " + Count(priceList.Items.size())));
        for (const auto& entry : priceList.Items) {
            // An entry with Count 5, ItemId "hint" and Price 100 reads "Buy 5 hint Price 100",
            // colours aside.
            const std::string label = DebugColorHelper::GreenDark("Buy") + " " +
                                      DebugColorHelper::CyanDark(std::to_string(entry.Count)) + " " + entry.ItemId +
                                      " " + DebugColorHelper::YellowDark("Price " + std::to_string(entry.Price));
            // The handler keeps its own copy of the entry, since a press comes long after the
            // loop's reference has ended.
            Keep(AddButton(label, Bind("Purchase", [entry] {
                               const auto& service = Modules::Store::Store::Instance();
                               // Looked up at the press, because a ready store module at build
                               // time does not prove that the service exists now.
                               if (!service) {
                                   Debug::LogWarning("Store: no store service to buy " + entry.ItemId);
                                   return;
                               }
                               service->Purchase(entry);
                           })));
        }
    }
}

}  // namespace Tarrow::DebugMenu::Pages
