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
#include "game/GameConfig.h"
#include "game/GameState.h"
#include "game_analytics/ABaseIosMigrator.h"

namespace Hearts {

class GameData : public Tarrow::SingletonComponent<GameData> {
    ENGINE_TYPE_NAME("Hearts.GameData")

public:
    GameConfig Config;
    std::unique_ptr<GameState> State;

    // Ids the inventory holds, its counted items then its timed ones; none set: an empty inventory.
    std::function<std::vector<std::string>()> InventoryItemIds;

    // The former iOS app's importers that filled the current record; none until an import was tried.
    std::unique_ptr<ABaseIosMigrator> GameStateMigrator;
    std::unique_ptr<ABaseIosMigrator> GameStatisticsMigrator;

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
    std::vector<std::string> InventoryIds() const;
};

}  // namespace Hearts
