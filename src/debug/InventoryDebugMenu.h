#pragma once
// "Inventory": the inventory's counts, buttons to start or empty it and to grant or take the no-ads
// items, and one row per counted item (count/capacity) and per timed item (time left), rebuilt at every
// inventory change.

#include <string>
#include <vector>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Tarrow::Modules::Inventory {
class IInventory;
class Inventory;
}

namespace Hearts {

class InventoryDebugMenu : public Tarrow::DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Hearts.InventoryDebugMenu")

public:
    std::string GetPageTitle() const override { return "Inventory"; }

    static std::string GetStatus();
    // "[d.]hh:mm:ss[.fffffff]", negative with a leading "-".
    static std::string TimeSpanText(double seconds);
    static void Initialize();
    void ClearInventory();
    void UpdateList();
    const std::vector<Engine::Handle<Tarrow::DebugMenu::Controls::Control>>& ContentList() const {
        return contentList;
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CreateRows();
    Engine::Routine WaitForInventory();
    void Subscribe(Tarrow::Modules::Inventory::Inventory& inventory);
    void Unsubscribe();
    // Runs a no-ads helper on the page's inventory; without one it is logged and nothing happens.
    void OnInventory(const std::string& button, void (*change)(Tarrow::Modules::Inventory::IInventory&));

    bool rowsCreated = false;
    // The inventory the rows were built for; the buttons act on it.
    Engine::Handle<Tarrow::Modules::Inventory::Inventory> inventory_;
    Engine::Handle<Tarrow::Modules::Inventory::Inventory> subscribed_;
    std::vector<Engine::Handle<Tarrow::DebugMenu::Controls::Control>> contentList;
};

}  // namespace Hearts
