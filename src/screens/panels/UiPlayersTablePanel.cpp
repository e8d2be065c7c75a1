/*
 * Fills the score table's rows from a round's score or, without one, with zeroes. UpdateRows picks
 * the order of seats and hands each row to FillRow, which looks up the picture and the player's
 * name, writes the texts and places the badge icons. Nothing is kept between calls, so a caller
 * can refresh the table as often as it likes.
 */
#include "screens/panels/UiPlayersTablePanel.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "game/record/GameData.h"
#include "rules/GameLogicHelper.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

namespace {

void SetText(const Engine::Handle<Engine::Ui::Text>& field, const std::string& text, Engine::Ui::Color color) {
    if (auto* label = field.Get()) {
        label->SetText(text);
        label->SetColor(color);
    }
}

// A hidden icon keeps its old position; it is placed again when it is next shown.
void PlaceIcon(const Engine::Handle<Engine::Ui::RectTransform>& field, bool shown, Engine::Ui::Vec2 at) {
    auto* icon = field.Get();
    if (!icon) return;
    icon->Owner().SetActive(shown);
    if (shown) icon->SetAnchoredPosition(at);
}

}  // namespace

void UiPlayersTablePanel::UpdateRows(const HeartsLogic::RoundScore* score) {
    if (score) {
        const auto seats = score->GetSortedSeatsByTotal();
        // The shorter of the two lists sets the limit: surplus rows keep what they showed before,
        // and surplus seats are left out.
        for (size_t i = 0; i < Rows.size() && i < seats.size(); ++i) {
            const auto data = score->GetScoreData(seats[i]);
            // The pointer refers to this iteration's local, which is enough because FillRow reads
            // it only during the call.
            FillRow(Rows[i], seats[i], &data);
        }
        return;
    }
    const auto& seats = HeartsLogic::GameLogicHelper::GetAllSeats();
    for (size_t i = 0; i < Rows.size() && i < seats.size(); ++i) FillRow(Rows[i], seats[i], nullptr);
}

void UiPlayersTablePanel::FillRow(PlayerRow& row, PlayerSeatType seat,
                                  const HeartsLogic::RoundScore::PlayerScore* data) {
    // Looked up first, so a seat outside the four throws before the row is changed.
    const auto& icon = SeatIconOf(seat);
    std::string name;
    // Without game data, a state or a stored name, the name cell is emptied instead of keeping the
    // previous seat's name.
    if (const auto* gameData = GameData::Instance(); gameData && gameData->State)
        name = gameData->State->GetPlayerName(seat).value_or("");
    const Engine::Ui::Color color = seat == PlayerSeatType::South ? MyPlayerColor : Engine::Ui::Color{};
    SetText(row.Name, name, color);
    if (auto* image = row.SeatIcon.Get()) image->SetSprite(icon);
    if (!data) {
        SetText(row.RoundScore, "0", color);
        SetText(row.TotalScore, "0", color);
        PlaceIcon(row.IconJackOfDiamonds, false, {});
        PlaceIcon(row.IconQueenOfSpades, false, {});
        PlaceIcon(row.IconShootTheMoon, false, {});
        return;
    }
    SetText(row.RoundScore, std::to_string(data->Round), color);
    SetText(row.TotalScore, std::to_string(data->Total), color);
    // The jack moves aside only when it has company. Jack and queen together give the jack
    // BadgeTwoIconsPos1 and the queen BadgeTwoIconsPos2; either of them alone sits at
    // BadgeOneIconPos.
    PlaceIcon(row.IconJackOfDiamonds, data->JackOfDiamonds,
              data->QueenOfSpades || data->ShootTheMoon ? BadgeTwoIconsPos1 : BadgeOneIconPos);
    PlaceIcon(row.IconQueenOfSpades, data->QueenOfSpades,
              data->JackOfDiamonds ? BadgeTwoIconsPos2 : BadgeOneIconPos);
    PlaceIcon(row.IconShootTheMoon, data->ShootTheMoon,
              data->JackOfDiamonds ? BadgeTwoIconsPos2 : BadgeOneIconPos);
}

const std::optional<Engine::Ui::Sprite>& UiPlayersTablePanel::SeatIconOf(PlayerSeatType seat) const {
    switch (seat) {
        case PlayerSeatType::South: return SouthSeatIcon;
        case PlayerSeatType::West: return WestSeatIcon;
        case PlayerSeatType::North: return NorthSeatIcon;
        case PlayerSeatType::East: return EastSeatIcon;
    }
    throw std::invalid_argument("No such seat type: " + std::to_string(static_cast<int>(seat)));
}

}  // namespace Hearts
