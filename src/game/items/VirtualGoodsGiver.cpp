/*
 * Turns award lists from remote configuration into inventory items. The award methods get the
 * configuration through Config, which keeps the first value it reads in one process-wide cache,
 * then pick the list for their occasion and hand it to AwardForType. There an entry is either
 * added as it stands or topped up to a target count.
 */
#include "game/items/VirtualGoodsGiver.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Tarrow/Logging/Debug.h"
#include "game/items/InventoryHelper.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"

namespace Hearts {

using Tarrow::Debug;
using Tarrow::Modules::Inventory::IInventory;

std::optional<VirtualGoodsGiver::AwardData>& VirtualGoodsGiver::Cached() {
    static std::optional<AwardData> config;
    return config;
}

const std::optional<VirtualGoodsGiver::AwardData>& VirtualGoodsGiver::Config() {
    return Config(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::Instance());
}

const std::optional<VirtualGoodsGiver::AwardData>& VirtualGoodsGiver::Config(
    const Tarrow::Modules::RemoteConfigSystem::IRemoteConfigSystem* remote) {
    auto& cached = Cached();
    // Once a value is cached, `remote` is ignored, even if it is a different one. A null `remote`
    // leaves the cache as it is, so a later call can still fill it.
    if (cached || !remote) return cached;
    try {
        // If this throws, the cache stays empty, and the next call reads and logs again.
        cached = remote->GetValue<AwardData>(RemoteConfigKey);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("VirtualGoodsGiver: \"") + RemoteConfigKey + "\" is malformed (" + e.what() +
                        ")");
    }
    return cached;
}

void VirtualGoodsGiver::AwardRewardedVideo() {
    const auto& config = Config();
    // The pointer leads into the cache, which must not be reset while the awards are handed out.
    // No configuration becomes null, which AwardForType logs.
    AwardForType(config ? &config->RewardedVideo : nullptr);
    Debug::Log("User awarded for Rewarded video");
}

void VirtualGoodsGiver::AwardGameStart() {
    AwardGameStart(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::Instance());
}

void VirtualGoodsGiver::AwardGameStart(const Tarrow::Modules::RemoteConfigSystem::IRemoteConfigSystem* remote) {
    const auto& config = Config(remote);
    AwardForType(config ? &config->GameStart : nullptr);
    Debug::Log("User awarded for game start");
}

void VirtualGoodsGiver::AwardForType(const std::vector<AwardItemConfig>* awardList) {
    IInventory* inventory = InventoryHelper::Current();
    if (!awardList || !inventory) {
        Debug::LogError("VirtualGoodsGiver: No award list defined!");
        return;
    }
    // Each entry alone: a bad one is logged and skipped, the ones after it are still granted.
    for (const auto& award : *awardList) {
        if (award.ItemId.empty() || award.Count < 0) {
            Debug::LogError("VirtualGoodsGiver: award \"" + award.ItemId + "\" skipped: empty id or negative count " +
                            std::to_string(award.Count));
            continue;
        }
        try {
            if (award.Replenish) {
                const int held = inventory->GetItemsCount(award.ItemId);
                // In 64 bits: a held count far below zero cannot make the difference wrap.
                const std::int64_t missing = std::int64_t{award.Count} - held;
                // With Count 5, holding 2 adds 3 and holding 7 adds nothing. Holding -10 leaves 15
                // missing, but the cap adds only 5; the cap also keeps the value within int for
                // the cast.
                if (missing > 0) inventory->AddItem(award.ItemId, static_cast<int>(std::min<std::int64_t>(missing, award.Count)));
            } else {
                inventory->AddItemConfig(award);
            }
        } catch (const std::exception& e) {
            Debug::LogError("VirtualGoodsGiver: award \"" + award.ItemId + "\" failed: " + e.what());
        }
    }
}

}  // namespace Hearts
