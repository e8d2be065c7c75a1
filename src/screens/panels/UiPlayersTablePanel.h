#pragma once
// The four-row score table the round, game and score panels show: one row per seat, sorted by total
// with the lowest first, with the seat's picture, name, round points, total and the round's badges.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Sprite.h"
#include "engine/Ui/Vec2.h"
#include "rules/PlayerSeatType.h"
#include "rules/RoundScore.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Hearts {

class UiPlayersTablePanel : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiPlayersTablePanel")
public:
    // Every field but the seat icon and the name may be absent and is then skipped.
    struct PlayerRow {
        Engine::Handle<Engine::Ui::Image> SeatIcon;
        Engine::Handle<Engine::Ui::Text> Name;
        Engine::Handle<Engine::Ui::Text> RoundScore;
        Engine::Handle<Engine::Ui::Text> TotalScore;
        Engine::Handle<Engine::Ui::RectTransform> IconShootTheMoon;
        Engine::Handle<Engine::Ui::RectTransform> IconQueenOfSpades;
        Engine::Handle<Engine::Ui::RectTransform> IconJackOfDiamonds;
    };

    std::vector<PlayerRow> Rows;
    std::optional<Engine::Ui::Sprite> SouthSeatIcon, WestSeatIcon, NorthSeatIcon, EastSeatIcon;
    Engine::Ui::Color MyPlayerColor{1, 0.85f, 0.3f, 1};
    Engine::Ui::Vec2 BadgeOneIconPos;
    Engine::Ui::Vec2 BadgeTwoIconsPos1, BadgeTwoIconsPos2;

    // Fills the rows from the score, or with zeroes in seat order when there is none.
    void UpdateRows(const HeartsLogic::RoundScore* score);

private:
    void FillRow(PlayerRow& row, HeartsLogic::PlayerSeatType seat,
                 const HeartsLogic::RoundScore::PlayerScore* data);
    const std::optional<Engine::Ui::Sprite>& SeatIconOf(HeartsLogic::PlayerSeatType seat) const;
};

}  // namespace Hearts
