// Complete seeded games between computer players of every mix of levels, both optional rules on and
// off: every pass and every card must be legal, and every game must reach its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BotTestSupport.h"
#include "rules/bot/BotMatch.h"

using namespace HeartsTest;

namespace {
// The callbacks capture this, so the object must stay at the same address and outlive the last
// Play call on the match it is attached to.
struct LegalityCheck {
    int passes = 0;
    int plays = 0;

    void Attach(BotMatch& match) {
        match.OnPass = [this](const GameLogic& game, const Player& player, const Deck& pass) {
            ++passes;
            // A failed ASSERT only leaves the callback: the game itself plays on, and the failure
            // is still recorded.
            ASSERT_TRUE(game.PassStep());
            ASSERT_EQ(pass.Count(), GameLogic::PassCardsCount);
            for (int i = 0; i < pass.Count(); ++i) {
                EXPECT_TRUE(player.HasCard(pass[i])) << pass[i].ToString();
                // HasCard would accept the same card twice, so each pair is compared to rule out
                // duplicates.
                for (int k = 0; k < i; ++k) EXPECT_NE(pass[i], pass[k]);
            }
        };
        match.OnPlay = [this](const GameLogic& game, const Player& player, Card card) {
            ++plays;
            // Players are compared by address. This needs OnPlay to run before the turn moves on,
            // while the card can still be judged as playable.
            ASSERT_EQ(&game.GetCurrentPlayer(), &player);
            EXPECT_TRUE(game.IsPlayable(player, card)) << player.ToString() << " " << card.ToString();
        };
    }
};

struct MatchCase {
    std::array<BotDifficultyType, NumSeats> levels;
    bool rulesOn;
};

std::vector<MatchCase> AllMixes() {
    std::vector<MatchCase> cases;
    // There are 3^4 = 81 mixes, and mix is read as a base-3 number whose lowest digit is seat 0.
    // Mix 5 is 2 + 1*3, so seat 0 gets level 2, seat 1 level 1 and the others level 0. This relies
    // on the levels having the values 0 to 2.
    for (int mix = 0; mix < 81; ++mix) {
        std::array<BotDifficultyType, NumSeats> levels{};
        for (int seat = 0, rest = mix; seat < NumSeats; ++seat, rest /= 3)
            levels[seat] = static_cast<BotDifficultyType>(rest % 3);
        cases.push_back({levels, true});
        cases.push_back({levels, false});
    }
    return cases;
}
}  // namespace

class BotGamesTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(BotGamesTest, PlaysLegallyToTheGoal) {
    const MatchCase& c = GetParam();
    BotMatch match({c.levels, 100, c.rulesOn, c.rulesOn});
    LegalityCheck check;
    check.Attach(match);
    // Rebuilds the mix number and adds 81 with the rules on, giving every case its own value from
    // 0 to 161. Mix 5 with the rules on gives 86, so its games use seeds 602 and 603.
    uint64_t seed = c.rulesOn ? 81 : 0;
    for (int seat = 0, factor = 1; seat < NumSeats; ++seat, factor *= 3)
        seed += factor * static_cast<uint64_t>(c.levels[seat]);
    for (uint64_t game = 0; game < 2; ++game) {
        const BotMatchResult result = match.Play(seed * 7 + game);
        int best = result.Totals[0];
        bool reached = false;
        for (int total : result.Totals) {
            best = std::min(best, total);
            reached = reached || total >= 100;
        }
        EXPECT_TRUE(reached);
        // The lowest total wins. Comparing totals rather than seats accepts either seat on a tie.
        EXPECT_EQ(result.Totals[SeatIndex(result.Winner)], best);
    }
    // Without these two checks the test would pass if the callbacks were never called.
    EXPECT_GT(check.passes, 0);
    EXPECT_GT(check.plays, 0);
    // Every round plays the whole deck, so a remainder would mean that a round was cut short.
    EXPECT_EQ(check.plays % Deck::CardsNum, 0);
}

// gtest needs unique names made of letters, digits and underscores. Mix 5 with the rules on
// becomes HardNormalEasyEasyRulesOn.
std::string MixName(const ::testing::TestParamInfo<MatchCase>& info) {
    static constexpr std::array<const char*, 3> kNames{"Easy", "Normal", "Hard"};
    std::string name;
    for (BotDifficultyType level : info.param.levels) name += kNames[static_cast<int>(level)];
    return name + (info.param.rulesOn ? "RulesOn" : "RulesOff");
}

INSTANTIATE_TEST_SUITE_P(AllLevelMixes, BotGamesTest, ::testing::ValuesIn(AllMixes()), MixName);

// The second match runs after the first in the same process, so state left behind by the first
// would also show up as a difference.
TEST(BotGamesDeterminismTest, SameSeedSameGame) {
    const std::array<BotDifficultyType, NumSeats> levels{BotDifficultyType::Hard, BotDifficultyType::Easy,
                                                         BotDifficultyType::Normal, BotDifficultyType::Hard};
    std::vector<Card> first, second;
    BotMatch a({levels, 100, true, true});
    a.OnPlay = [&](const GameLogic&, const Player&, Card card) { first.push_back(card); };
    BotMatch b({levels, 100, true, true});
    b.OnPlay = [&](const GameLogic&, const Player&, Card card) { second.push_back(card); };
    const auto ra = a.Play(42);
    const auto rb = b.Play(42);
    EXPECT_EQ(first, second);
    EXPECT_EQ(ra.Totals, rb.Totals);
}
