// The laying-low strategy on constructed tables (jack rule on).

#include <gtest/gtest.h>

#include "BotTestSupport.h"
#include "rules/bot/BotLogic.h"

using namespace HeartsTest;

namespace {
constexpr auto LyingLow = BotPlayStrategy::BotStrategyLayingLow;

// Checks all three scores, for cases where cards tie on the first and a later one decides.
void ExpectPoints(const RankedCards& ranked, const char* card, float p1, float p2, float p3) {
    const auto points = ranked.GetPoints(C(card));
    EXPECT_FLOAT_EQ(points.Points1, p1) << card;
    EXPECT_FLOAT_EQ(points.Points2, p2) << card;
    EXPECT_FLOAT_EQ(points.Points3, p3) << card;
}
float P1(const RankedCards& ranked, const char* card) {
    return ranked.GetPoints(C(card)).Points1;
}
}  // namespace

TEST(LyingLowLeadTest, WithTheQueenAShortSideSuitIsEmptiedFirst) {
    BotTable table;
    table.Hand(S, D({"3C", "9C", "KC", "5D", "8D", "4S", "7S", "QS", "2H", "6H", "10H", "JH", "AH"}))
        .DealRest()
        .Current(S);
    const RankedCards ranked = table.Score(LyingLow);
    // The two diamonds tie on the first two scores, and the third puts the higher one in front.
    ExpectPoints(ranked, "8D", 11, 5.5f, 6);
    ExpectPoints(ranked, "5D", 11, 5.5f, 3);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("8D"));
}

TEST(LyingLowLeadTest, WithoutTheQueenLowSpadesFlushItOut) {
    BotTable table;
    table.Hand(S, D({"3C", "9C", "KC", "5D", "8D", "JD", "3S", "7S"})).DealRest().Current(S);
    const RankedCards ranked = table.Score(LyingLow);
    // South lacks the queen, so a spade lead can draw it from a rival. The 7S stays below the
    // queen and scores far above the 3S, which gets no more than the 3C.
    EXPECT_EQ(P1(ranked, "7S"), 45);
    EXPECT_EQ(P1(ranked, "3C"), 9);
    EXPECT_EQ(P1(ranked, "3S"), 9);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("7S"));
}

TEST(LyingLowLeadTest, OnlyTheQueenLeftOutsideLeadsTheLowestSpade) {
    BotTable table;
    // Together with South's three spades, these tricks account for every spade but the queen. Its
    // holder has to play it on a spade lead: the 4S then loses to it, while the KS would win the
    // trick and collect it.
    table.Hand(S, D({"4S", "9S", "KS", "5C", "6C"}))
        .Tricks(W, D({"2S", "3S", "5S", "6S", "7S", "8S", "10S", "JS", "AS", "2D", "3D", "4D"}))
        .DealRest()
        .Current(S);
    const RankedCards ranked = table.Score(LyingLow);
    EXPECT_EQ(P1(ranked, "4S"), 98);
    EXPECT_EQ(P1(ranked, "KS"), -121);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("4S"));
}

TEST(LyingLowLeadTest, QueenIsLedWhenOnlyTheKingAndAceAreOut) {
    BotTable table;
    // All the spades below the queen are gone, so a rival who follows suit must play the king or
    // ace and takes the queen.
    table.Hand(S, D({"QS", "5C", "9D"}))
        .Tricks(W, D({"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "2D", "3D"}))
        .DealRest()
        .Current(S);
    const RankedCards ranked = table.Score(LyingLow);
    EXPECT_EQ(P1(ranked, "QS"), 90);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("QS"));
}

TEST(LyingLowLeadTest, PassSuitCountsOnlyForThreeOrTwoPassedLeft) {
    // Round index 0 passes left and 1 passes right. Everything else on the table is the same, so
    // the difference in Points2 comes from the direction.
    for (int round : {0, 1}) {
        BotTable table;
        table.Rounds(round).Hand(S, D({"3C", "9C", "KC", "4D", "9D", "KD", "5S", "8S", "JS"})).DealRest();
        // Left goes to West, right to East; that seat's own pass is what counts.
        table.Passed(round == 0 ? W : E, D({"5C", "JC", "2H"}))
            .Tricks(W, D({"10S", "2S", "3S", "4S"}))
            .Current(S);
        // Makes sure that no seat is out of clubs, so the deal does not bring a void into the club
        // scores compared below.
        ASSERT_EQ(BotUtils::GetNumVoidPlayersBySuitInGame(table.Game)[0], 0);
        const RankedCards ranked = table.Score(LyingLow);
        const bool left = round == 0;
        // Two of the three passed cards are clubs. The deduction grows with the rank of South's
        // club, from 1 for the 3C to 9 for the KC, and is absent when the pass went right.
        EXPECT_EQ(ranked.GetPoints(C("3C")).Points2, left ? -1 : 0);
        EXPECT_EQ(ranked.GetPoints(C("9C")).Points2, left ? -6 : 0);
        EXPECT_EQ(ranked.GetPoints(C("KC")).Points2, left ? -9 : 0);
    }
}

TEST(LyingLowLastTest, QueenGoesOntoTheKingOfSpades) {
    BotTable table;
    table.Hand(S, D({"QS", "4S", "9D", "10D"}))
        .Tricks(W, D({"2C", "3C", "4C", "5C"}))
        .DealRest()
        .Current(W, D({"5S", "KS", "2S"}));
    // South plays last and North's KS is already winning, so the queen cannot take the trick and
    // North collects it.
    const RankedCards ranked = table.Score(LyingLow);
    EXPECT_EQ(P1(ranked, "QS"), 1100);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("QS"));
}

TEST(LyingLowLastTest, UnderALowSpadeTheHighestOtherSpadeGoesAndTheQueenStays) {
    BotTable table;
    table.Hand(S, D({"4S", "JS", "QS", "3C"}))
        .Tricks(W, D({"2C", "5C", "7C", "JC"}))
        .DealRest()
        .Current(W, D({"9S", "5S", "6S"}));
    // Every spade on the table is below the JS, so it wins a trick without points. The QS would
    // win too, but South would collect it; its 100 in the first score stays behind the jack's 199.
    const RankedCards ranked = table.Score(LyingLow);
    EXPECT_EQ(P1(ranked, "JS"), 199);
    ExpectPoints(ranked, "QS", 100, -100, 0);
    EXPECT_EQ(ranked.GetPoints(C("4S")).Points2, 100);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("JS"));
}

// The king scores 310 only when the trick has no points and few tricks are finished. A heart from
// East, or seven finished tricks, brings it down to 200. The king leads the list in all three
// cases, so only the score tells them apart.
TEST(LyingLowLastTest, EarlyCleanTrickIsTakenHigh) {
    struct Case {
        int finished;
        const char* third;
        float king;
    };
    // Finished tricks hold no clubs; the third card on the trick is East's.
    const Deck fillers =
        D({"4D", "5D", "6D", "7D", "8D", "9D", "10D", "JD",  "QD", "KD", "AD", "2D", "3D", "2S",
           "3S", "4S", "5S", "6S", "7S", "8S", "9S",  "10S", "JS", "QS", "KS", "AS", "AH", "KH"});
    for (const Case& c : {Case{1, "7C", 310}, Case{1, "2H", 200}, Case{7, "7C", 200}}) {
        BotTable table;
        Deck finished;
        for (int i = 0; i < c.finished * NumSeats; ++i) finished.Add(fillers[i]);
        table.Hand(S, D({"3C", "8C", "KC"}))
            .Tricks(W, finished)
            .DealRest()
            .Current(W, D({"5C", "9C", c.third}));
        const RankedCards ranked = table.Score(LyingLow);
        EXPECT_EQ(P1(ranked, "KC"), c.king) << c.finished << " " << c.third;
        EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("KC"));
    }
}

// West plays after South and has no clubs, so it cannot beat South's card. All of South's clubs
// are above the 9C, so South wins the trick whichever it plays.
TEST(LyingLowFollowTest, ThirdBeforeASeatWithoutTheSuitPlaysItsTopCard) {
    BotTable table;
    table.Hand(S, D({"JC", "KC", "AC", "5D", "6D"}))
        .Hand(W, D({"2D", "3D", "4S"}))
        .DealRest()
        .Current(N, D({"5C", "9C"}));
    const RankedCards ranked = table.Score(LyingLow);
    EXPECT_EQ(P1(ranked, "AC"), 360);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("AC"));
}

// Three clubs in hand make the ace the choice with 120. With a fourth club the ace gets nothing in
// the first score, and the 7C, the highest club below the winning 9C, is played instead.
TEST(LyingLowFollowTest, FewClubsEarlyPlayHighElseDuckUnderTheWinner) {
    {
        BotTable table;
        table.Hand(S, D({"3C", "JC", "AC", "5D", "6D"})).DealRest().Current(N, D({"5C", "9C"}));
        const RankedCards ranked = table.Score(LyingLow);
        EXPECT_EQ(P1(ranked, "AC"), 120);
        EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("AC"));
    }
    BotTable table;
    table.Hand(S, D({"3C", "7C", "JC", "AC", "5D"})).DealRest().Current(N, D({"5C", "9C"}));
    const RankedCards ranked = table.Score(LyingLow);
    EXPECT_EQ(P1(ranked, "AC"), 0);
    EXPECT_EQ(ranked.GetPoints(C("7C")).Points2, 100);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("7C"));
}

// South has no clubs and may discard on East's 10C. The queen goes first if held; without it the
// AS goes, since it could otherwise be made to take the queen later.
TEST(LyingLowSluffTest, EarlyDiscardsTheQueenOrTheHighSpade) {
    const Deck twoTricks = D({"2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C"});
    for (bool withQueen : {true, false}) {
        BotTable table;
        table.Hand(S, withQueen ? D({"QS", "4S", "5D", "9D", "KD"}) : D({"AS", "4S", "5D", "9D", "KD"}))
            .Tricks(W, twoTricks)
            .DealRest()
            .Current(E, D({"10C"}));
        const RankedCards ranked = table.Score(LyingLow);
        EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C(withQueen ? "QS" : "AS"));
        EXPECT_EQ(P1(ranked, withQueen ? "QS" : "AS"), withQueen ? 1000 : 131);
    }
}

TEST(LyingLowSluffTest, LateDiscardGuardsTheAceOfHeartsWhileAMoonIsPossible) {
    // West wins the first of these tricks with the queen, the only point card in all six, so West
    // is the one seat that could still shoot the moon.
    const Deck sixTricks = D({"QS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "KS",
                              "2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "2D", "3D",  "4D", "6D"});
    for (bool moonPossible : {true, false}) {
        BotTable table;
        table.Hand(S, D({"7H", "AH", "5D", "9D", "KD"})).Tricks(W, sixTricks);
        // A heart collected by North gives a second seat points, which rules the moon out without
        // changing South's hand.
        if (!moonPossible) table.P(N).AddToCollection(D({"2H"}));
        table.DealRest().Current(E, D({"10C"}));
        const RankedCards ranked = table.Score(LyingLow);
        if (moonPossible) {
            // While a moon is possible the ace is held back, since it can win a heart trick and
            // stop the shooter, so the KD goes instead. Once the moon is ruled out, the ace is the
            // first discard.
            EXPECT_EQ(P1(ranked, "AH"), -16);
            EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("KD"));
        } else {
            EXPECT_EQ(P1(ranked, "AH"), 10);
            EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("AH"));
        }
    }
}

// The queen may not be discarded on the first trick: it must not be scored then, or the choice is refused.
TEST(LyingLowSluffTest, FirstTrickDiscardNeverNamesTheQueen) {
    for (BotDifficultyType level : {BotDifficultyType::Normal, BotDifficultyType::Hard}) {
        BotTable table;
        table.Hand(S, D({"QS", "3D", "8D", "KD", "5S", "2H", "6H", "9H", "JH", "AH", "4D", "7S", "10D"}))
            .DealRest()
            .Current(E, D({"2C"}));
        const RankedCards ranked = table.Score(LyingLow);
        // RankedCards adds a card it does not know when points are given to it, so a score for the
        // queen would put it back among the candidates.
        EXPECT_FALSE(ranked.Contains(Card::QueenOfSpades));
        // Also runs the whole choice at both levels, because a legal candidate list alone does not
        // prove that the card finally returned is legal.
        BotLogic bot(table.P(S), level);
        const Card card = bot.GetCardToPlay(table.Game);
        EXPECT_TRUE(table.Game.IsPlayable(table.P(S), card)) << card.ToString();
    }
}
