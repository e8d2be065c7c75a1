/*
 * Fills the score table with chosen scores and reads back its four rows: order, texts, colours and
 * badge icons. The scores are handed straight to the table, so no game has to be played to reach
 * rare combinations. Rows are reused from one update to the next, which means that each update
 * must also undo what the previous one left, and the tests rely on this by updating the same table
 * repeatedly.
 */
#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "engine/Ui/Text.h"
#include "screens/panels/UiScorePanel.h"

namespace {

using HeartsLogic::PlayerSeatType;
using Hearts::UiPlayersTablePanel;

struct SeatScore {
    PlayerSeatType seat;
    int round, total;
    bool queen = false, jack = false, moon = false;
};

// The scores are listed by seat and the order gives the seats expected from the top row down.
struct RowCase {
    const char* name;
    std::vector<SeatScore> scores;
    std::vector<PlayerSeatType> order;
};

class PlayersTablePanelTest : public PanelsFixture {
protected:
    // Four different names make it possible to tell from a row's text which seat it stands for.
    PlayersTablePanelTest() {
        OpenPanels();
        auto& state = *Hearts::GameData::Instance()->State;
        state.SetPlayerName(PlayerSeatType::South, "Me");
        state.SetPlayerName(PlayerSeatType::West, "Wes");
        state.SetPlayerName(PlayerSeatType::North, "Nora");
        state.SetPlayerName(PlayerSeatType::East, "Eli");
    }
    // The score panel stands in for the shared table, and the tests use just what the table type
    // offers.
    UiPlayersTablePanel& Table() { return *parts.Score; }
    // Has to match the names stored in the constructor; East is the default branch, so the
    // function returns a name for whatever seat it gets.
    static std::string NameOf(PlayerSeatType seat) {
        switch (seat) {
            case PlayerSeatType::South: return "Me";
            case PlayerSeatType::West: return "Wes";
            case PlayerSeatType::North: return "Nora";
            default: return "Eli";
        }
    }
    static bool Shown(const Engine::Handle<Engine::Ui::RectTransform>& icon) { return icon->Owner().ActiveSelf(); }
};

TEST_F(PlayersTablePanelTest, RowsAreSortedByTotalWithSouthFirstAmongEqualsAndBadgesTakeTheirPlaces) {
    // In the second case South and West both have 12, and South goes first. In the third the
    // totals are -10, 3, 13 and 16, which puts West on top: a negative total sorts below zero like
    // any number. The round scores are not what decides: in the first case North has the lowest
    // round score, 0, but its total of 20 puts it second.
    const std::vector<RowCase> cases{
        {"lowest first",
         {{PlayerSeatType::South, 3, 30}, {PlayerSeatType::West, 13, 10}, {PlayerSeatType::North, 0, 20},
          {PlayerSeatType::East, 10, 40}},
         {PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::South, PlayerSeatType::East}},
        {"south above an equal total",
         {{PlayerSeatType::South, 5, 12}, {PlayerSeatType::West, 5, 12}, {PlayerSeatType::North, 8, 30},
          {PlayerSeatType::East, 8, 40}},
         {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East}},
        {"jack and queen, jack alone, queen alone, moon and jack",
         {{PlayerSeatType::South, 3, 3, true, true, false}, {PlayerSeatType::West, -10, -10, false, true, false},
          {PlayerSeatType::North, 13, 13, true, false, false}, {PlayerSeatType::East, 16, 16, false, true, true}},
         {PlayerSeatType::West, PlayerSeatType::South, PlayerSeatType::North, PlayerSeatType::East}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeartsLogic::RoundScore score;
        for (const SeatScore& s : c.scores) {
            auto& data = score.GetScoreData(s.seat);
            data.Round = s.round, data.Total = s.total;
            data.QueenOfSpades = s.queen, data.JackOfDiamonds = s.jack, data.ShootTheMoon = s.moon;
        }
        // The table is the same for all cases, so badges lit by one case must be put out by the
        // next where they do not apply.
        Table().UpdateRows(&score);
        for (size_t i = 0; i < 4; ++i) {
            // From here on the row index and the seat are different things: the expected seat
            // picks the score, and the row shows it.
            const PlayerSeatType seat = c.order[i];
            const auto data = score.GetScoreData(seat);
            const auto& row = Table().Rows[i];
            EXPECT_EQ(row.Name->GetText(), NameOf(seat)) << "row " << i;
            EXPECT_EQ(row.RoundScore->GetText(), std::to_string(data.Round));
            EXPECT_EQ(row.TotalScore->GetText(), std::to_string(data.Total));
            // South, the player's own seat, gets the special colour in whichever row it lands;
            // other seats get the default one.
            const auto ink = seat == PlayerSeatType::South ? Table().MyPlayerColor : Engine::Ui::Color{};
            EXPECT_EQ(row.Name->GetColor(), ink);
            EXPECT_EQ(row.TotalScore->GetColor(), ink);
            EXPECT_EQ(Shown(row.IconJackOfDiamonds), data.JackOfDiamonds);
            EXPECT_EQ(Shown(row.IconQueenOfSpades), data.QueenOfSpades);
            EXPECT_EQ(Shown(row.IconShootTheMoon), data.ShootTheMoon);
            // The jack moves to the first of two places when a second badge stands beside it. The
            // queen and the moon share the second place, so no case gives one seat both. South in
            // the third case has jack and queen: jack at place one, queen at place two. North's
            // queen alone takes the single place.
            const bool two = data.JackOfDiamonds && (data.QueenOfSpades || data.ShootTheMoon);
            if (data.JackOfDiamonds) {
                EXPECT_EQ(row.IconJackOfDiamonds->AnchoredPosition(),
                          two ? Table().BadgeTwoIconsPos1 : Table().BadgeOneIconPos);
            }
            if (data.QueenOfSpades) {
                EXPECT_EQ(row.IconQueenOfSpades->AnchoredPosition(),
                          data.JackOfDiamonds ? Table().BadgeTwoIconsPos2 : Table().BadgeOneIconPos);
            }
            if (data.ShootTheMoon) {
                EXPECT_EQ(row.IconShootTheMoon->AnchoredPosition(),
                          data.JackOfDiamonds ? Table().BadgeTwoIconsPos2 : Table().BadgeOneIconPos);
            }
        }
    }
}

TEST_F(PlayersTablePanelTest, WithoutAScoreRowsShowZeroesInSeatOrderWithoutBadges) {
    // A first update with a badge lit gives the null update something to clear. On a table that
    // had not been filled, hidden icons would prove nothing.
    HeartsLogic::RoundScore score;
    score.GetScoreData(PlayerSeatType::East).JackOfDiamonds = true;
    Table().UpdateRows(&score);
    Table().UpdateRows(nullptr);
    const PlayerSeatType seats[] = {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North,
                                    PlayerSeatType::East};
    for (size_t i = 0; i < 4; ++i) {
        const auto& row = Table().Rows[i];
        EXPECT_EQ(row.Name->GetText(), NameOf(seats[i]));
        EXPECT_EQ(row.RoundScore->GetText(), "0");
        EXPECT_EQ(row.TotalScore->GetText(), "0");
        EXPECT_FALSE(Shown(row.IconJackOfDiamonds) || Shown(row.IconQueenOfSpades) || Shown(row.IconShootTheMoon));
    }
}

TEST_F(PlayersTablePanelTest, ASeatWithoutAStoredNameShowsAnEmptyName) {
    // The names set in the constructor are dropped again. The missing name has to become an empty
    // text in each row, not a leftover from an earlier update.
    Hearts::GameData::Instance()->State->PlayersNames = {};
    Table().UpdateRows(nullptr);
    for (const auto& row : Table().Rows) EXPECT_EQ(row.Name->GetText(), "");
}

}  // namespace
