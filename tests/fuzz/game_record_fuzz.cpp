// The saved game record as a start reads it: text under the record's key (reader 0: stored as the
// keyed store writes it, Base64 of the text; reader 1: the raw preference value). Loading never raises:
// an unreadable record is kept aside and replaced. A record that loads must answer the questions a
// resumed table asks of its game, and must save and load back to the same text.

#include <cstdlib>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "engine/GameObject.h"
#include "game/record/GameData.h"

namespace {

using Hearts::GameData;

void Require(bool condition) {
    if (!condition) std::abort();
}

GameData& Holder() {
    static GameData& data = FuzzStore::Fresh().World().CreateObject("GameData").AddComponent<GameData>();
    return data;
}

void AskAsAResumedTable(const HeartsLogic::GameLogic& game) {
    (void)game.Score();
    (void)game.IsHeartsBroken();
    if (game.GameFinished() || game.RoundFinished()) return;
    const HeartsLogic::Player& current = game.GetCurrentPlayer();
    if (game.PassStep()) {
        (void)game.GetPassDirection();
        (void)game.GetSelectedCards(current);
    } else {
        (void)game.GetPlayableCards(current);
        (void)game.IsUndoAvailable(current);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    GameData& holder = Holder();
    FuzzStore& store = FuzzStore::Fresh();
    if (input.Reader(2) == 0)
        Tarrow::DataCache::SaveString(holder.GetGameStateId(), input.Text());
    else
        store.Prefs().SetString(holder.GetGameStateId(), input.Text());

    holder.LoadState();
    Require(holder.State != nullptr);
    if (holder.State->Logic) AskAsAResumedTable(*holder.State->Logic);
    const std::string saved = GameData::SerializeState(*holder.State);
    Require(GameData::SerializeState(GameData::DeserializeState(saved)) == saved);
    return 0;
}
