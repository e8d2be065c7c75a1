/*
 * Pins down the card and deck types the rules are built on: texts, hashes, order, duplicates,
 * growth beyond 52 cards and the split by suit. A recurring theme is that a deck which was never
 * filled differs from one that was emptied, both in its text and in the errors it raises. Suits
 * are ordered clubs, diamonds, spades, hearts, and hashes, sorting and the created deck all follow
 * that order.
 */
#include <gtest/gtest.h>

#include "RulesTestSupport.h"
#include "rules/ArgumentException.h"
#include "rules/DeckBySuit.h"

using namespace HeartsTest;

TEST(CardTest, TextsPointCardsAndHashes) {
    EXPECT_EQ(Card::QueenOfSpades.ToString(), "Card Spades - Queen");
    EXPECT_EQ(Card().ToString(), "Card Clubs - Rank2");
    struct Case {
        const char* card;
        bool point;
        int hash;
    };
    // The hash is the suit index times 397, XORed with the rank index counted from Rank2 as 0. For
    // QS that is (2 * 397) ^ 10 = 794 ^ 10 = 784.
    for (const Case& c : {Case{"2C", false, 0}, Case{"JD", false, 388}, Case{"QS", true, 784}, Case{"AH", true, 1195},
                          Case{"2H", true, (3 * 397) ^ 0}, Case{"KS", false, (2 * 397) ^ 11}}) {
        EXPECT_EQ(C(c.card).IsPointCard(), c.point) << c.card;
        EXPECT_EQ(C(c.card).GetHashCode(), c.hash) << c.card;
    }
    EXPECT_EQ(CardSuitTypeFromName("Hearts"), CardSuitType::Hearts);
    EXPECT_EQ(CardRankTypeFromName("Rank10"), CardRankType::Rank10);
    // Names are matched with regard to case, and an unknown one gives an empty optional instead of
    // an exception.
    EXPECT_FALSE(CardRankTypeFromName("rank10").has_value());
}

TEST(DeckTest, NeverFilledDeckOwnsNothingAndAnswersEmpty) {
    Deck deck;
    EXPECT_EQ(deck.Count(), 0);
    EXPECT_FALSE(deck.HasCard(Card::FirstCard));
    EXPECT_FALSE(deck.HasSuit(CardSuitType::Clubs));
    EXPECT_EQ(deck.ToString(), "Empty Deck");
    EXPECT_EQ(deck.begin(), deck.end());
    EXPECT_EQ(deck.GetPointCards().ToString(), "Empty Deck");
    // Removing from a deck that was never filled is silently ignored, while reading from it throws
    // an ArgumentException.
    deck.RemoveAt(0);
    EXPECT_FALSE(deck.Remove(Card::QueenOfSpades));
    try {
        deck.GetCard(0);
        FAIL() << "expected an error";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Deck is empty");
        EXPECT_EQ(e.ParamName(), "index");
    }
    deck.Add(Card::QueenOfSpades);
    EXPECT_EQ(deck.GetCard(0), Card::QueenOfSpades);
    // Once the deck has held a card, a bad index raises out_of_range for both reading and
    // removing, and the deck stays as it was.
    EXPECT_THROW(deck.GetCard(1), std::out_of_range);
    EXPECT_THROW(deck.RemoveAt(1), std::out_of_range);
    EXPECT_EQ(deck.Count(), 1);
}

TEST(DeckTest, TextDistinguishesEmptiedFromNeverFilled) {
    Deck deck{C("2C"), C("QS")};
    EXPECT_EQ(deck.ToString(), "Card Clubs - Rank2; Card Spades - Queen; ");
    deck.Remove(C("2C"));
    deck.Remove(C("QS"));
    EXPECT_EQ(deck.ToString(), "");
    // Clear takes the deck back to the never-filled state, which removing the last card does not
    // do.
    deck.Clear();
    EXPECT_EQ(deck.ToString(), "Empty Deck");
}

TEST(DeckTest, DuplicateCardsCountTwiceButOneRemovalClearsTheFlag) {
    Deck deck;
    deck.Add(C("10H"));
    deck.Add(C("10H"));
    EXPECT_EQ(deck.Count(), 2);
    EXPECT_TRUE(deck.HasCard(C("10H")));
    EXPECT_TRUE(deck.Remove(C("10H")));
    EXPECT_EQ(deck.Count(), 1);
    // HasCard follows a flag per card, which the first removal clears although a second copy
    // remains. The suit and rank queries still see that copy, so with duplicates HasCard cannot
    // stand in for a count.
    EXPECT_FALSE(deck.HasCard(C("10H")));
    EXPECT_EQ(deck.SuitCount(CardSuitType::Hearts), 1);
    EXPECT_TRUE(deck.HasRank(CardRankType::Rank10));
}

TEST(DeckTest, HoldsMoreThanFiftyTwoCards) {
    Deck deck = GameLogicHelper::CreateDeck();
    deck.AddRange(GameLogicHelper::CreateDeck());
    deck.Add(C("AH"));
    EXPECT_EQ(deck.Count(), 105);
    EXPECT_EQ(deck[104], C("AH"));
    EXPECT_EQ(deck[52], C("2C"));
    // Four aces from each full deck plus the extra one make nine. The second deck begins at index
    // 52, and the extra card sits at 104.
    EXPECT_EQ(deck.RankCount(CardRankType::Ace), 9);
    deck.RemoveAt(0);
    EXPECT_EQ(deck[0], C("3C"));
    EXPECT_EQ(deck.Count(), 104);
    Deck copy = deck;
    EXPECT_EQ(copy, deck);
    // Back under 52 cards the deck keeps using its spilled storage.
    while (deck.Count() > 10) deck.RemoveAt(0);
    deck.Add(C("2D"));
    EXPECT_EQ(deck.Count(), 11);
    EXPECT_EQ(deck[10], C("2D"));
    // Removing from the front shifts the rest down, so the last ten cards remain in order, with
    // the extra ace at index 9 just before the new card.
    EXPECT_EQ(deck[9], C("AH"));
}

TEST(DeckTest, SortBySuitThenRank) {
    Deck deck{C("AH"), C("2S"), C("KC"), C("2C")};
    deck.SortDeck();
    EXPECT_EQ(deck, (Deck{C("2C"), C("KC"), C("2S"), C("AH")}));
}

TEST(DeckTest, CreateDeckHoldsFiftyTwoDistinctCardsInSuitMajorOrder) {
    Deck deck = GameLogicHelper::CreateDeck();
    ASSERT_EQ(deck.Count(), 52);
    EXPECT_EQ(deck[0], C("2C"));
    EXPECT_EQ(deck[1], C("3C"));
    EXPECT_EQ(deck[12], C("AC"));
    // A card's index is suit index * 13 + rank index: 1 * 13 + 0 = 13 for 2D and 3 * 13 + 12 = 51
    // for AH.
    EXPECT_EQ(deck[13], C("2D"));
    EXPECT_EQ(deck[51], C("AH"));
    for (CardSuitType suit : GameLogicHelper::GetAllSuits()) EXPECT_EQ(deck.SuitCount(suit), 13);
    for (CardRankType rank : GameLogicHelper::GetAllRanks()) EXPECT_EQ(deck.RankCount(rank), 4);
    // Thirteen hearts and the queen of spades.
    EXPECT_EQ(deck.GetPointCards().Count(), 14);
}

TEST(DeckBySuitTest, MissingSuitIsTheSharedEmptyDeck) {
    DeckBySuit bySuit(D({"2C", "KC", "3S", "QH"}));
    // Addresses are compared, not contents: a suit that was never dealt refers to one shared empty
    // deck. A suit whose last card was removed keeps its own deck, until CleanUp returns all suits
    // to the shared one.
    EXPECT_EQ(&bySuit.GetSuit(CardSuitType::Diamonds), &DeckBySuit::EmptyDeck());
    EXPECT_EQ(bySuit.GetSuit(CardSuitType::Clubs), D({"2C", "KC"}));
    bySuit.RemoveCard(C("3S"));
    EXPECT_EQ(bySuit.GetSuit(CardSuitType::Spades).Count(), 0);
    EXPECT_NE(&bySuit.GetSuit(CardSuitType::Spades), &DeckBySuit::EmptyDeck());
    bySuit.CleanUp();
    for (CardSuitType suit : GameLogicHelper::GetAllSuits())
        EXPECT_EQ(&bySuit.GetSuit(suit), &DeckBySuit::EmptyDeck());
}
