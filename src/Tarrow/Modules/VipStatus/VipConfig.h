/*
 * Describes the VIP plans as nested plain data: the config holds plans, a plan holds one daily
 * bonus, and a bonus holds item grants. The contracts below map each level to its JSON keys. No
 * range is enforced here; the VIP service replaces an unusable CoinsMultiplier after reading.
 */
#pragma once
// "VipConfig": the subscriptions the game knows and the perks of each.
#include <string>
#include <tuple>
#include <vector>

#include "Tarrow/Modules/Inventory/ItemConfig.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::VipStatus {

struct DailyBonusConfig {
    std::vector<Inventory::ItemConfig> Items;
};

struct SubscriptionConfig {
    // Matched against the granted product id. With an empty id the plan's ad, experience and coin
    // perks are skipped.
    std::string SubscriptionId;
    bool NoAds = false;
    bool DoubleExp = false;
    // 1 changes nothing. The factors of active plans are multiplied, not added: 2 and 3 give 6.
    float CoinsMultiplier = 1;
    DailyBonusConfig DailyBonus;
};

struct VipConfig {
    std::vector<SubscriptionConfig> Subscriptions;
};

}  // namespace Tarrow::Modules::VipStatus

template <>
struct Tarrow::JsonContract<Tarrow::Modules::VipStatus::DailyBonusConfig> {
    using S = Tarrow::Modules::VipStatus::DailyBonusConfig;
    static constexpr auto Members() { return std::make_tuple(JsonField("Items", &S::Items)); }
};

template <>
struct Tarrow::JsonContract<Tarrow::Modules::VipStatus::SubscriptionConfig> {
    using S = Tarrow::Modules::VipStatus::SubscriptionConfig;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("SubscriptionId", &S::SubscriptionId), JsonField("NoAds", &S::NoAds),
                               JsonField("DoubleExp", &S::DoubleExp),
                               JsonField("CoinsMultiplier", &S::CoinsMultiplier),
                               JsonField("DailyBonus", &S::DailyBonus));
    }
};

template <>
struct Tarrow::JsonContract<Tarrow::Modules::VipStatus::VipConfig> {
    using S = Tarrow::Modules::VipStatus::VipConfig;
    static constexpr auto Members() { return std::make_tuple(JsonField("Subscriptions", &S::Subscriptions)); }
};
