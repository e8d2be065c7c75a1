#pragma once
// "hook_any_background": a hooked item id that grants a table background the player does not hold yet.
#include <tuple>
#include <optional>

#include "Tarrow/Modules/Inventory/IInventory.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Hearts {

class InventoryHookAnyBackground final : public Tarrow::Modules::Inventory::IInventoryHookHandler {
public:
    static constexpr const char* Hook = "hook_any_background";

    struct Data {
        // 0 or less: the background is granted for good.
        int Seconds = 0;
    };

    // Makes the kind known to the inventory's hook table; repeated calls do nothing.
    static void Register();

    void SetHookConfig(const Tarrow::Modules::Inventory::HookConfig& config) override;
    void Apply(Tarrow::Modules::Inventory::IInventory& inventory) override;
    // The first configured background not held, or none.
    std::optional<Tarrow::Modules::Inventory::ItemConfig> GetFirstItem(
        const Tarrow::Modules::Inventory::IInventory& inventory) const;

private:
    std::optional<Data> data;
};

}  // namespace Hearts

template <>
struct Tarrow::JsonContract<Hearts::InventoryHookAnyBackground::Data> {
    using S = Hearts::InventoryHookAnyBackground::Data;
    static constexpr auto Members() { return std::make_tuple(JsonField("Seconds", &S::Seconds)); }
};
