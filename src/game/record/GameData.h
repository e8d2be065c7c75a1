#pragma once
// Holder of the game configuration and the player's persisted record. The record is read or created
// once after the library has started, changed in place, and written on pause, quit and destruction,
// and written and flushed when a trick or a round is finished (see GameController).
// A stored record that cannot be read (bad Base64 or JSON, unknown enumerators, wrong types, values out
// of range, a game that is not one deck) is kept aside under a backup key and replaced by a default.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"
#include "Tarrow/Native/Native.h"
#include "game/record/GameConfig.h"
#include "game/record/GameState.h"
#include "game/record/IRecordImporter.h"
#include "game/items/PlayerType.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class GameData : public Tarrow::SingletonComponent<GameData> {
    ENGINE_TYPE_NAME("Hearts.GameData")

public:
    GameConfig Config;
    std::unique_ptr<GameState> State;
    // Who the player is, from outside the game; none: Free.
    std::function<PlayerType()> PlayerTypeSource;
    // What the theme check waits for; none: the library's services (ThemeServicesReady).
    std::function<bool()> ServicesReady;

    // The former iOS app's importers that filled the current record; none until an import was tried
    // (or without importers: see IRecordImporters).
    std::unique_ptr<IRecordImporter> GameStateMigrator;
    std::unique_ptr<IRecordImporter> GameStatisticsMigrator;

    void InitializeState();
    // Off Android, a record just created takes the former iOS app's values; on Android nothing happens
    // (tests pass false to reach the other builds' path).
    void TryMigrateData(bool androidBuild = Tarrow::Native::IsAndroid);
    bool ExistSavedState() const;
    void LoadState();
    void CreateDefaultState();
    void ClearState();
    void SaveState();
    // SaveState, then the store's flush: the record is on disk when this returns.
    void SaveStateAndFlush();
    // SaveStateAndFlush of the instance, if any: for a user's change to the record, which a killed
    // process must not lose.
    static void SaveNow();
    const std::string& GetGameStateId() const { return Config.GameStateId; }

    std::string GetAnyBackgroundFromInventory() const;
    std::string GetAnyCardBackFromInventory() const;
    std::string GetAnyCardFaceFromInventory() const;
    template <class Item>
    std::string GetIntersectionWithInventoryOrDefault(const std::vector<Item>& items,
                                                      const std::string& defaultId) const;

    const ItemConfigBackground* GetBackgroundConfig() const;
    const ItemConfigCardBack* GetCardBackConfig() const;
    const ItemConfigCardFace* GetCardFaceConfig() const;
    void SetBackgroundItem(std::string itemId);
    void SetCardBackItem(std::string itemId);
    void SetCardFaceItem(std::string itemId);
    void SwitchGoalScore();

    // A theme item may be used when it is configured in `items` and it is not VIP-only, or the player is
    // above Free, or the inventory holds it.
    template <class Item>
    bool CanUseItem(const std::vector<Item>& items, const std::string& itemId) const;
    bool DoesBackgroundExist(const std::string& itemId) const;
    bool DoesCardBackExist(const std::string& itemId) const;
    bool DoesCardFaceExist(const std::string& itemId) const;
    // Re-announces the three choices, then, once remote configuration, coin store and VIP service are
    // ready, replaces each choice that is no longer usable by the first owned item of its kind.
    void CheckAndFixThemeItems();
    void FixLoadedState();
    // The same check without the re-announcement: an inventory change raises a skin event only for a
    // choice it replaces.
    void OnInventoryChanged();
    // For a Free player, replaces every VIP-only choice by its kind's default once remote configuration
    // has fetched and a coin store is registered.
    void CheckVipItemsWhenReady();
    // To the setter of the id's theme kind; an id of no kind is ignored.
    void SetThemeItem(const std::string& itemId);
    // Remote configuration, coin store and VIP service all ready.
    static bool ThemeServicesReady();

    // The record as it would be stored (compact JSON), and back; the load raises on a record that
    // does not read (see above).
    static std::string SerializeState(const GameState& state);
    static GameState DeserializeState(std::string_view json);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestruction() override;

private:
    std::optional<GameState> ReadStoredState() const;
    PlayerType CurrentPlayerType() const;
    void SubscribeInventory();
    Engine::Routine ThemeCheck(bool reannounce);
    Engine::Routine VipItemsCheck();

    // The inventory may outlive this component: its listener checks this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // Ids the inventory holds, its counted entries above 0 then its timed ones; none without an inventory.
    static std::vector<std::string> InventoryIds();
};

}  // namespace Hearts
