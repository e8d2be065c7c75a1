/*
 * Loads, repairs, changes and saves the one player record held in State. InitializeState is the
 * entry: it reads the stored text through DataCache, or builds a default from Config and the
 * inventory, then merges the card backs and subscribes to inventory changes. Theme choices go
 * through three setters, which write the record and then emit an event on GameEventsDispatcher.
 * Two routines, ThemeCheck and VipItemsCheck, wait for store and configuration services before
 * they replace choices the player may not use. The setters and SwitchGoalScore dereference State
 * unchecked, so a record must exist before they are called.
 */
#include "game/record/GameData.h"

#include <algorithm>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Routine.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/items/InventoryHelper.h"
#include "game/items/StoreHelper.h"
#include "Tarrow/Modules/Inventory/InventoryExtension.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "engine/Handle.h"
#include "game/record/IRecordImporters.h"
#include "game/record/StoredRecordBackup.h"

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
        // The import writes into the default record, so it has to follow CreateDefaultState, and
        // it precedes SaveState so that imported values are stored at once.
        TryMigrateData();
        SaveState();
    }
    Config.Items.MergeEventCardBacks();
    // Subscribed last, so that an inventory change finds a record in place and the card-back list
    // merged.
    SubscribeInventory();
}

// Needs State first, because both importers are given references into the current record. Each one
// is asked for data and run on its own, so former statistics are taken even when there is no
// former game state.
void GameData::TryMigrateData(bool androidBuild) {
    if (androidBuild || !State) return;
    Tarrow::Debug::Log("Trying to Migrate iOS Data");
    const auto& importers = Tarrow::ServiceLocator<IRecordImporters>::Instance();
    if (!importers) return;
    GameStateMigrator = importers->ForGameState(*State, Config);
    if (GameStateMigrator->HasData()) GameStateMigrator->Migrate(false, false);
    GameStatisticsMigrator = importers->ForStatistics(State->Statistics);
    if (GameStatisticsMigrator->HasData()) GameStatisticsMigrator->Migrate(false, false);
}

bool GameData::ExistSavedState() const {
    return Tarrow::DataCache::HasData(GetGameStateId());
}

// Ends with State set: the record that was read, a default when the cache gives no text, or a
// default that is also saved when reading raises a std::exception. Only a record that was read
// goes on to the theme check; a default has just picked its items.
void GameData::LoadState() {
    std::optional<GameState> loaded;
    try {
        // Read into a local, so a failure halfway through cannot leave a partly filled record in
        // State.
        loaded = ReadStoredState();
    } catch (const std::exception& error) {
        // Left unhandled, a broken record would fail every start: keep it for diagnosis, start afresh.
        StoredRecordBackup::LogReplaced(GetGameStateId(), error.what());
        // Must come before ClearState, which removes the entry stored under this id.
        StoredRecordBackup::KeepAside(GetGameStateId());
        ClearState();
        SaveState();
        return;
    }
    if (!loaded) {
        ClearState();
        return;
    }
    State = std::make_unique<GameState>(std::move(*loaded));
    CheckAndFixThemeItems();
}

// An empty result means only that there was no text. Text that does not parse or validate raises
// instead, which lets LoadState treat the two cases differently.
std::optional<GameState> GameData::ReadStoredState() const {
    auto text = Tarrow::DataCache::LoadString(GetGameStateId());
    if (!text) return std::nullopt;
    return DeserializeState(*text);
}

std::string GameData::SerializeState(const GameState& state) {
    return Tarrow::DataCache::Serialize(state);
}

// Fills a default-built GameState, so a key absent from the JSON leaves that member at its initial
// value instead of failing the load.
GameState GameData::DeserializeState(std::string_view json) {
    const Tarrow::JsonSerializer::Json parsed = Tarrow::JsonSerializer::Parse(json);
    // Tested here because the record's own converter returns quietly on a JSON null, which would
    // otherwise pass as a valid record made of defaults.
    if (!parsed.is_object()) Tarrow::JsonSerializer::Reader::Fail("$", "the record is not an object");
    GameState state;
    Tarrow::DataCache::Serializer().Populate(parsed, state);
    // Logic is a shared pointer, so the game connected here is still the same object after the
    // record is returned and moved into State. A record without a game in progress skips this.
    if (state.Logic) GameEventsDispatcher::ConnectHandCardsChanged(*state.Logic);
    // The serializer takes any number for an enumeration; the bots know only three levels.
    const int difficulty = static_cast<int>(state.Difficulty.Difficulty);
    // With three levels, 0, 1 and 2 pass, while -1 and 3 raise and send LoadState down its
    // replacement path.
    if (difficulty < 0 ||
        difficulty >= static_cast<int>(Tarrow::EnumTable<HeartsBot::BotDifficultyType>::Entries.size()))
        Tarrow::JsonSerializer::Reader::Fail("difficulty",
                                             "level " + std::to_string(difficulty) + " out of range");
    return state;
}

// Builds the new record in a local and swaps it in as the last step. Members not set here keep
// GameState's initial values: no game in progress, zero statistics, card confirmation and slow
// animation off.
void GameData::CreateDefaultState() {
    auto state = std::make_unique<GameState>();
    state->ShootTheMoon = Config.DefaultShootTheMoon;
    state->JackOfDiamonds = Config.DefaultJackOfDiamonds;
    state->BackgroundItem = GetAnyBackgroundFromInventory();
    state->CardBackItem = GetAnyCardBackFromInventory();
    state->CardFaceItem = GetAnyCardFaceFromInventory();
    const auto& goals = Config.GoalScores;
    const int index = Config.DefaulGoalScoreIndex;
    // An index outside GoalScores gives 0 instead of reading past the list: with two scores, index
    // 1 takes the second, while 2 or -1 gives 0.
    state->GoalScore = index >= 0 && index < static_cast<int>(goals.size()) ? goals[index] : 0;
    state->SetPlayerName(PlayerSeatType::South, Config.SouthPlayerName.ToString());
    state->SetPlayerName(PlayerSeatType::North, Config.NorthPlayerName.ToString());
    state->SetPlayerName(PlayerSeatType::West, Config.WestPlayerName.ToString());
    state->SetPlayerName(PlayerSeatType::East, Config.EastPlayerName.ToString());
    state->Difficulty.Difficulty = Config.DefaultDifficulty;
    // The importers fill the record they were made with.
    GameStateMigrator.reset();
    GameStatisticsMigrator.reset();
    // Destroys the previous record, so a raw pointer into it, such as the ones Record() in
    // GameDifficulty.cpp and Statistics() in GameStatistics.cpp return, must not be kept across
    // this call.
    State = std::move(state);
}

// The new default lives only in memory until the next SaveState; a caller that wants it stored has
// to save it, as LoadState does after a failed read.
void GameData::ClearState() {
    Tarrow::DataCache::RemoveData(GetGameStateId());
    CreateDefaultState();
}

// Does nothing without a record, so pause, quit and destruction may arrive before InitializeState
// has run.
void GameData::SaveState() {
    if (!State) return;
    Tarrow::DataCache::SaveString(GetGameStateId(), SerializeState(*State));
}

void GameData::SaveStateAndFlush() {
    SaveState();
    Tarrow::DataCache::Storage().Save();
}

void GameData::SaveNow() {
    if (auto* data = Instance()) data->SaveStateAndFlush();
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

// Configuration order decides, not inventory order: with A, B and C configured and C and B owned,
// the result is B. The default id is returned without a check that it is owned or configured.
template <class Item>
std::string GameData::GetIntersectionWithInventoryOrDefault(const std::vector<Item>& items,
                                                            const std::string& defaultId) const {
    const std::vector<std::string> owned = InventoryIds();
    for (const Item& item : items)
        if (std::ranges::find(owned, item.ItemId) != owned.end()) return item.ItemId;
    Tarrow::Debug::LogWarning("No theme item in inventory for type: " + std::string(Item::kFullTypeName));
    return defaultId;
}

// The template's body is in this source file, so other files can link only against the item types
// instantiated here. A new kind of theme item needs its own line.
template std::string GameData::GetIntersectionWithInventoryOrDefault(const std::vector<ItemConfigBackground>&,
                                                                     const std::string&) const;
template std::string GameData::GetIntersectionWithInventoryOrDefault(const std::vector<ItemConfigCardBack>&,
                                                                     const std::string&) const;
template std::string GameData::GetIntersectionWithInventoryOrDefault(const std::vector<ItemConfigCardFace>&,
                                                                     const std::string&) const;

// Callers must expect nullptr: there may be no record yet, or the record may hold no choice of
// this kind.
const ItemConfigBackground* GameData::GetBackgroundConfig() const {
    return State && State->BackgroundItem ? Config.Items.GetBackground(*State->BackgroundItem) : nullptr;
}
const ItemConfigCardBack* GameData::GetCardBackConfig() const {
    return State && State->CardBackItem ? Config.Items.GetCardBack(*State->CardBackItem) : nullptr;
}
const ItemConfigCardFace* GameData::GetCardFaceConfig() const {
    return State && State->CardFaceItem ? Config.Items.GetCardFace(*State->CardFaceItem) : nullptr;
}

// The choice is written before the event goes out, so a listener that reads the record sees the
// new item. The event is sent even when the id is unchanged, which ThemeCheck relies on to
// announce a loaded choice again. Without a dispatcher the choice still changes, but nobody is
// told.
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

void GameData::SwitchGoalScore() {
    const auto& goals = Config.GoalScores;
    // With no scores, next would become 0 and goals[next] would read past the end of the empty
    // list.
    if (goals.empty()) return;
    auto found = std::ranges::find(goals, State->GoalScore);
    // With goals 50 and 100, a score of 50 is at index 0 and moves to 1; 100 is at index 1 and
    // wraps, as 2 % 2 is 0. A score that is not in the list starts again at index 0.
    const size_t next =
        found == goals.end() ? 0 : (static_cast<size_t>(found - goals.begin()) + 1) % goals.size();
    State->GoalScore = goals[next];
}

// Only entering the pause writes the record; resuming does not. The explicit flush belongs to
// SaveStateAndFlush and is not part of this path.
void GameData::OnApplicationPause(bool paused) {
    if (paused) SaveState();
}
void GameData::OnApplicationQuit() {
    SaveState();
}
void GameData::OnDestruction() {
    SaveState();
}

PlayerType GameData::CurrentPlayerType() const {
    return PlayerTypeSource ? PlayerTypeSource() : PlayerType::Free;
}

template <class Item>
bool GameData::CanUseItem(const std::vector<Item>& items, const std::string& itemId) const {
    if (itemId.empty()) return false;
    if (std::ranges::none_of(items, [&](const Item& item) { return item.ItemId == itemId; })) return false;
    // Ownership matters only for VIP-only items: any other configured item is usable even if the
    // inventory lacks it. A Free player is refused a VIP-only item when there is no inventory to
    // ask.
    if (!StoreHelper::IsForVipOnly(StoreHelper::RegularPriceList, itemId)) return true;
    if (CurrentPlayerType() != PlayerType::Free) return true;
    const auto* inventory = InventoryHelper::Current();
    return inventory && Tarrow::Modules::Inventory::InventoryExtension::HasTemporaryOrPersistentItem(*inventory, itemId);
}

template bool GameData::CanUseItem(const std::vector<ItemConfigBackground>&, const std::string&) const;
template bool GameData::CanUseItem(const std::vector<ItemConfigCardBack>&, const std::string&) const;
template bool GameData::CanUseItem(const std::vector<ItemConfigCardFace>&, const std::string&) const;

bool GameData::DoesBackgroundExist(const std::string& itemId) const {
    return CanUseItem(Config.Items.Backgrounds, itemId);
}
bool GameData::DoesCardBackExist(const std::string& itemId) const {
    return CanUseItem(Config.Items.CardBacks, itemId);
}
bool GameData::DoesCardFaceExist(const std::string& itemId) const {
    return CanUseItem(Config.Items.CardFaces, itemId);
}

void GameData::CheckAndFixThemeItems() {
    StartRoutine(ThemeCheck(true));
}

void GameData::FixLoadedState() {
    CheckAndFixThemeItems();
}

void GameData::OnInventoryChanged() {
    StartRoutine(ThemeCheck(false));
}

void GameData::SubscribeInventory() {
    auto* inventory = InventoryHelper::Current();
    if (!inventory) return;
    // The listener captures a weak reference on purpose. A copy of the shared pointer would keep
    // the token alive itself, and the expiry test could no longer tell that the component is gone.
    std::weak_ptr<int> alive = alive_;
    inventory->InventoryChanged().Subscribe({this, "OnInventoryChanged", [this, alive] {
                                                 if (!alive.expired()) OnInventoryChanged();
                                             }});
}

// The store only has to exist, while remote configuration and VIP status must also report that
// they are ready. A service that is not registered yet counts as not ready.
bool GameData::ThemeServicesReady() {
    const auto* remote = Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::Instance();
    if (!remote || !remote->Ready() || !Tarrow::Modules::Store::Store::Instance()) return false;
    const auto* vip = Tarrow::Modules::VipStatus::VipStatus::Instance();
    return vip && vip->Status() == Tarrow::ModuleStatus::Ready;
}

Engine::Routine GameData::ThemeCheck(bool reannounce) {
    if (!State) co_return;
    if (reannounce) {
        // Through the setters for their events; a choice that is none stays none in the record.
        const auto again = [this](std::optional<std::string> GameState::*choice, void (GameData::*setter)(std::string)) {
            // Copied before the setter overwrites the member, and written back once the event has
            // been sent.
            const auto kept = State.get()->*choice;
            (this->*setter)(kept.value_or(""));
            State.get()->*choice = kept;
        };
        again(&GameState::BackgroundItem, &GameData::SetBackgroundItem);
        again(&GameState::CardBackItem, &GameData::SetCardBackItem);
        again(&GameState::CardFaceItem, &GameData::SetCardFaceItem);
    }
    // The component may be destroyed during the waits below. The handle then tests false, where a
    // bare this would dangle.
    Engine::Handle<GameData> self(this);
    // A load starts this before the record's initialisation has merged the card-back lists.
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Until([self] {
        if (!self) return false;
        return self->ServicesReady ? self->ServicesReady() : ThemeServicesReady();
    });
    // Tested again because the check at the top says nothing about what holds after the waits.
    if (!self || !State) co_return;
    // The replacement is not checked in turn: when nothing of the kind is owned, it is the
    // configured default.
    if (!DoesBackgroundExist(State->BackgroundItem.value_or(""))) SetBackgroundItem(GetAnyBackgroundFromInventory());
    if (!DoesCardBackExist(State->CardBackItem.value_or(""))) SetCardBackItem(GetAnyCardBackFromInventory());
    if (!DoesCardFaceExist(State->CardFaceItem.value_or(""))) SetCardFaceItem(GetAnyCardFaceFromInventory());
}

void GameData::CheckVipItemsWhenReady() {
    StartRoutine(VipItemsCheck());
}

Engine::Routine GameData::VipItemsCheck() {
    co_await Engine::Wait::Until([] {
        const auto* remote = Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::Instance();
        return remote && remote->InitialFetchDone() && Tarrow::Modules::Store::Store::Instance();
    });
    // The player type is read after the wait, so a status gained in the meantime spares the
    // choices.
    if (!State || CurrentPlayerType() != PlayerType::Free) co_return;
    const auto vipOnly = [](const std::optional<std::string>& id) {
        return id && StoreHelper::IsForVipOnly(StoreHelper::RegularPriceList, *id);
    };
    // Falls back to the configured default without looking for an owned item, unlike ThemeCheck.
    if (vipOnly(State->BackgroundItem)) SetBackgroundItem(Config.Items.DefaultBackgroundItem);
    if (vipOnly(State->CardBackItem)) SetCardBackItem(Config.Items.DefaultCardBackItem);
    if (vipOnly(State->CardFaceItem)) SetCardFaceItem(Config.Items.DefaultCardFaceItem);
}

// Looks up only the kind of the item. Whether the player may use it is not tested here; that is
// the job of DoesBackgroundExist and its two siblings.
void GameData::SetThemeItem(const std::string& itemId) {
    const auto kind = StoreHelper::GetThemeItemType(itemId);
    if (!kind) return;
    switch (*kind) {
        case ThemeItemType::Backgrounds: SetBackgroundItem(itemId); break;
        case ThemeItemType::CardFaces: SetCardFaceItem(itemId); break;
        case ThemeItemType::CardBacks: SetCardBackItem(itemId); break;
    }
}

std::vector<std::string> GameData::InventoryIds() {
    std::vector<std::string> ids;
    const auto* inventory = InventoryHelper::Current();
    if (!inventory) return ids;
    // An entry spent down to 0 stays listed; it is not held, so no check may pick it again.
    for (const auto& item : inventory->GetItems())
        if (item.Count > 0) ids.push_back(item.ItemId);
    // Timed entries get no count test: being listed is enough. An id held both ways appears twice,
    // which does not disturb a lookup that stops at the first match.
    for (const auto& item : inventory->GetTemporaryItems()) ids.push_back(item.ItemId);
    return ids;
}

}  // namespace Hearts
