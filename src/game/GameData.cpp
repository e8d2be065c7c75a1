/*
 * Loads, creates, changes and stores the player's record, with the configuration supplying its
 * defaults. InitializeState comes first: it reads the stored record or builds and saves a default
 * one, and until then State may be null. The setters change the record in memory and announce it
 * on the event bus, while the pause, quit and destruction hooks write it to the data cache. A
 * record that raises while being read is set aside and replaced, so loading ends with a usable
 * State either way.
 */
#include "game/GameData.h"

#include <algorithm>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "game/GameEventsDispatcher.h"
#include "game/StoredRecordBackup.h"
#include "game_analytics/GameStateMigrator.h"
#include "game_analytics/GameStatisticsMigrator.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

void GameData::InitializeState() {
    if (ExistSavedState()) {
        Tarrow::Debug::Log("Found Saved state. Loading...");
        LoadState();
    } else {
        Tarrow::Debug::Log("No saved state found. Creating a new one...");
        // The card-back list is filled only by the merge below, so a new record always takes the configured
        // default card back, and the lookup warns that it found no owned one in the still empty list.
        CreateDefaultState();
        // The import has to run between creation and saving: it fills the new record, and the save
        // then stores the imported values along with the defaults.
        TryMigrateData();
        SaveState();
    }
    // Runs on both paths, since the merged list belongs to the configuration and not to the stored
    // record.
    Config.Items.MergeEventCardBacks();
}

// Both importers are kept as members after the import, whether or not they had data. They are
// built on the current State, so a record must exist first; with none, the call returns without
// creating them.
void GameData::TryMigrateData(bool androidBuild) {
    if (androidBuild || !State) return;
    Tarrow::Debug::Log("Trying to Migrate iOS Data");
    GameStateMigrator = std::make_unique<Hearts::GameStateMigrator>(*State, Config);
    if (GameStateMigrator->HasData()) GameStateMigrator->Migrate(false, false);
    GameStatisticsMigrator = std::make_unique<Hearts::GameStatisticsMigrator>(State->Statistics);
    if (GameStatisticsMigrator->HasData()) GameStatisticsMigrator->Migrate(false, false);
}

bool GameData::ExistSavedState() const {
    return Tarrow::DataCache::HasData(GetGameStateId());
}

void GameData::LoadState() {
    // Reading goes into a local first, so State stays untouched until the whole record has been
    // parsed and checked.
    std::optional<GameState> loaded;
    try {
        loaded = ReadStoredState();
    } catch (const std::exception& error) {
        // Left unhandled, a broken record would fail every start: keep it for diagnosis, start afresh.
        StoredRecordBackup::LogReplaced(GetGameStateId(), error.what());
        // Must come before ClearState, which removes the data stored under the same id and would
        // leave nothing to keep.
        StoredRecordBackup::KeepAside(GetGameStateId());
        ClearState();
        SaveState();
        return;
    }
    // An absent text is not an error: a default takes its place in memory and reaches the cache
    // only with the next save.
    if (!loaded) {
        ClearState();
        return;
    }
    State = std::make_unique<GameState>(std::move(*loaded));
}

std::optional<GameState> GameData::ReadStoredState() const {
    auto text = Tarrow::DataCache::LoadString(GetGameStateId());
    if (!text) return std::nullopt;
    return DeserializeState(*text);
}

std::string GameData::SerializeState(const GameState& state) {
    return Tarrow::DataCache::Serialize(state);
}

// Populates a default-constructed record, so the checks that follow run on the typed values before
// a caller gets to see them. A failed check raises, which LoadState turns into a fresh default.
GameState GameData::DeserializeState(std::string_view json) {
    const Tarrow::JsonSerializer::Json parsed = Tarrow::JsonSerializer::Parse(json);
    if (!parsed.is_object()) Tarrow::JsonSerializer::Reader::Fail("$", "the record is not an object");
    GameState state;
    Tarrow::DataCache::Serializer().Populate(parsed, state);
    // The hand-change hookup is made here for a record that holds a game, because it is not part
    // of the JSON.
    if (state.Logic) GameEventsDispatcher::ConnectHandCardsChanged(*state.Logic);
    // The serializer takes any number for an enumeration; the bots know only three levels.
    const int difficulty = static_cast<int>(state.Difficulty.Difficulty);
    // With three entries in the table, levels 0 to 2 pass, while -1 and 3 are refused.
    if (difficulty < 0 ||
        difficulty >= static_cast<int>(Tarrow::EnumTable<HeartsBot::BotDifficultyType>::Entries.size()))
        Tarrow::JsonSerializer::Reader::Fail("difficulty",
                                             "level " + std::to_string(difficulty) + " out of range");
    return state;
}

// Builds the whole record in a local and swaps it in at the end. Nothing is written to the cache
// here, so callers that want it stored must save afterwards.
void GameData::CreateDefaultState() {
    auto state = std::make_unique<GameState>();
    state->ShootTheMoon = Config.DefaultShootTheMoon;
    state->JackOfDiamonds = Config.DefaultJackOfDiamonds;
    state->BackgroundItem = GetAnyBackgroundFromInventory();
    state->CardBackItem = GetAnyCardBackFromInventory();
    state->CardFaceItem = GetAnyCardFaceFromInventory();
    const auto& goals = Config.GoalScores;
    const int index = Config.DefaulGoalScoreIndex;
    // An index outside the list gives a goal of 0 instead of reading past the end: with goals 50
    // and 100, index 1 gives 100 and index 2 gives 0.
    state->GoalScore = index >= 0 && index < static_cast<int>(goals.size()) ? goals[index] : 0;
    state->SetPlayerName(PlayerSeatType::South, Config.SouthPlayerName.ToString());
    state->SetPlayerName(PlayerSeatType::North, Config.NorthPlayerName.ToString());
    state->SetPlayerName(PlayerSeatType::West, Config.WestPlayerName.ToString());
    state->SetPlayerName(PlayerSeatType::East, Config.EastPlayerName.ToString());
    state->Difficulty.Difficulty = Config.DefaultDifficulty;
    // The importers fill the record they were made with.
    GameStateMigrator.reset();
    GameStatisticsMigrator.reset();
    State = std::move(state);
}

// Drops the stored copy and resets the one in memory. The cache stays without a record until
// SaveState runs.
void GameData::ClearState() {
    Tarrow::DataCache::RemoveData(GetGameStateId());
    CreateDefaultState();
}

// Without a record this does nothing, so the lifecycle hooks may fire before InitializeState and
// will not overwrite stored data.
void GameData::SaveState() {
    if (!State) return;
    Tarrow::DataCache::SaveString(GetGameStateId(), SerializeState(*State));
}

void GameData::SaveStateAndFlush() {
    SaveState();
    Tarrow::DataCache::Storage().Save();
}

std::string GameData::GetAnyBackgroundFromInventory() const {
    return GetIntersectionWithInventoryOrDefault(Config.Items.Backgrounds,
                                                 Config.Items.DefaultBackgroundItem);
}
std::string GameData::GetAnyCardBackFromInventory() const {
    return GetIntersectionWithInventoryOrDefault(Config.Items.CardBacks, Config.Items.DefaultCardBackItem);
}
std::string GameData::GetAnyCardFaceFromInventory() const {
    return GetIntersectionWithInventoryOrDefault(Config.Items.CardFaces, Config.Items.DefaultCardFaceItem);
}

// Walks the configured items in their own order and returns the first one owned, so the
// configuration decides priority, not the inventory. With items A, B, C and an inventory of C, B
// the result is B. The default id is returned without checking that it is owned.
template <class Item>
std::string GameData::GetIntersectionWithInventoryOrDefault(const std::vector<Item>& items,
                                                            const std::string& defaultId) const {
    const std::vector<std::string> owned = InventoryIds();
    for (const Item& item : items)
        if (std::ranges::find(owned, item.ItemId) != owned.end()) return item.ItemId;
    Tarrow::Debug::LogWarning("No theme item in inventory for type: " + std::string(Item::kFullTypeName));
    return defaultId;
}

// The template body lives in this source file, so other sources can link only against the item
// types instantiated here; a further item type needs its own line.
template std::string GameData::GetIntersectionWithInventoryOrDefault(const std::vector<ItemConfigBackground>&,
                                                                     const std::string&) const;
template std::string GameData::GetIntersectionWithInventoryOrDefault(const std::vector<ItemConfigCardBack>&,
                                                                     const std::string&) const;
template std::string GameData::GetIntersectionWithInventoryOrDefault(const std::vector<ItemConfigCardFace>&,
                                                                     const std::string&) const;

// Gives null when there is no record or no chosen item, so callers must check before using the
// result.
const ItemConfigBackground* GameData::GetBackgroundConfig() const {
    return State && State->BackgroundItem ? Config.Items.GetBackground(*State->BackgroundItem) : nullptr;
}
const ItemConfigCardBack* GameData::GetCardBackConfig() const {
    return State && State->CardBackItem ? Config.Items.GetCardBack(*State->CardBackItem) : nullptr;
}
const ItemConfigCardFace* GameData::GetCardFaceConfig() const {
    return State && State->CardFaceItem ? Config.Items.GetCardFace(*State->CardFaceItem) : nullptr;
}

// Needs an existing record. The id is stored before the event goes out, so listeners that read the
// record find the new value; saving is left to a later SaveState.
void GameData::SetBackgroundItem(std::string itemId) {
    State->BackgroundItem = std::move(itemId);
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<ISkinBackgroundChange>([](ISkinBackgroundChange& l) { l.OnSkinBackgroundChange(); });
}
void GameData::SetCardBackItem(std::string itemId) {
    State->CardBackItem = std::move(itemId);
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<ISkinCardBackChange>([](ISkinCardBackChange& l) { l.OnSkinCardBackChange(); });
}
void GameData::SetCardFaceItem(std::string itemId) {
    State->CardFaceItem = std::move(itemId);
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<ISkinCardFaceChange>([](ISkinCardFaceChange& l) { l.OnSkinCardFaceChange(); });
}

// Steps to the next configured goal and wraps at the end. With goals 50, 75, 100, a score of 100
// at index 2 gives (2 + 1) % 3 = 0, hence 50; a score not in the list, such as 60, also restarts
// at 50. An empty list leaves the score alone and avoids a modulo by zero.
void GameData::SwitchGoalScore() {
    const auto& goals = Config.GoalScores;
    if (goals.empty()) return;
    auto found = std::ranges::find(goals, State->GoalScore);
    const size_t next =
        found == goals.end() ? 0 : (static_cast<size_t>(found - goals.begin()) + 1) % goals.size();
    State->GoalScore = goals[next];
}

// Only going into pause writes; coming back has nothing new to store.
void GameData::OnApplicationPause(bool paused) {
    if (paused) SaveState();
}
void GameData::OnApplicationQuit() {
    SaveState();
}
void GameData::OnDestruction() {
    SaveState();
}

// An unset callback counts as an empty inventory, which makes the theme lookups fall back to their
// defaults.
std::vector<std::string> GameData::InventoryIds() const {
    return InventoryItemIds ? InventoryItemIds() : std::vector<std::string>{};
}

}  // namespace Hearts
