#pragma once
// The player's persisted record: theme choices, rule switches, goal score, seat names, statistics,
// difficulty and the game in progress. `Logic` is the live game the controller runs, shared so that a
// save always writes the game as it stands.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "game/record/GameStateDifficulty.h"
#include "game/record/GameStateStatistics.h"
#include "game/record/RulesJsonContracts.h"
#include "rules/GameLogic.h"
#include "rules/SeatMap.h"

namespace Hearts {

class GameState {
public:
    std::optional<std::string> BackgroundItem;
    std::optional<std::string> CardBackItem;
    std::optional<std::string> CardFaceItem;
    bool ShootTheMoon = false;
    bool JackOfDiamonds = false;
    int32_t GoalScore = 0;
    std::shared_ptr<HeartsLogic::GameLogic> Logic;
    GameStateStatistics Statistics;
    GameStateDifficulty Difficulty;
    HeartsLogic::SeatMap<std::string> PlayersNames;
    bool ConfirmCardSelection = false;
    bool SlowCardAnimation = false;

    std::optional<std::string> GetPlayerName(HeartsLogic::PlayerSeatType seat) const;
    void SetPlayerName(HeartsLogic::PlayerSeatType seat, std::string name) {
        PlayersNames.Set(seat, std::move(name));
    }
    bool IsItemSelected(std::string_view itemId) const;
    void ClearStatistics() { Statistics = GameStateStatistics(); }
    void KeepSavingGame(std::shared_ptr<HeartsLogic::GameLogic> logic) { Logic = std::move(logic); }
    void ClearSavedGame() { Logic.reset(); }
    bool IsSavedGame() const { return Logic != nullptr; }
};

}  // namespace Hearts

// The member list, in writing order: the members that are properties in the record's design first, then
// the plain fields.
template <>
struct Tarrow::JsonContract<Hearts::GameState> {
    using S = Hearts::GameState;
    static constexpr auto Members() {
        return std::make_tuple(
            JsonField("logic", &S::Logic), JsonField("statistics", &S::Statistics),
            JsonField("difficulty", &S::Difficulty), JsonField("players_names", &S::PlayersNames),
            JsonField("background_item", &S::BackgroundItem), JsonField("card_back_item", &S::CardBackItem),
            JsonField("card_face_item", &S::CardFaceItem), JsonField("shoot_the_moon", &S::ShootTheMoon),
            JsonField("jack_of_diamonds", &S::JackOfDiamonds), JsonField("goal_score", &S::GoalScore),
            JsonField("confirm_card_selection", &S::ConfirmCardSelection),
            JsonField("slow_card_animation", &S::SlowCardAnimation));
    }
};

// Written and read by the member list above, with the object sized first (see ObjectWithRoom).
template <>
struct Tarrow::JsonConverter<Hearts::GameState> {
    static JsonSerializer::Json Write(const Hearts::GameState& state, JsonSerializer::Writer& writer) {
        constexpr auto members = JsonContract<Hearts::GameState>::Members();
        JsonSerializer::Json object = ObjectWithRoom(std::tuple_size_v<decltype(members)>);
        std::apply(
            [&](const auto&... field) {
                ((object[std::string(field.Name)] = writer.Write(state.*field.Pointer)), ...);
            },
            members);
        return object;
    }
    static void Read(const JsonSerializer::Json& json, Hearts::GameState& state,
                     JsonSerializer::Reader& reader) {
        if (json.is_null()) return;
        if (!json.is_object()) JsonSerializer::Reader::Fail("$", "expected an object");
        auto readField = [&](const auto& field) {
            auto found = json.find(std::string(field.Name));
            if (found != json.end()) reader.Read(*found, state.*field.Pointer, field.Name);
        };
        std::apply([&](const auto&... field) { (readField(field), ...); },
                   JsonContract<Hearts::GameState>::Members());
    }
};
