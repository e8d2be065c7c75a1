/*
 * Scores cards for a player who wants to avoid points, with one method each for leading, playing
 * last, following suit and discarding. The first tier holds the tactical reasons and may collect
 * several terms for one card, while the second and third decide between cards that are equal so
 * far. Most terms come from counting: own cards of a suit, used cards of it, and what is therefore
 * still with the rivals. The methods that follow suit end in Duck, which fills the second tier and
 * so decides only where no first-tier reason does.
 */
#include "rules/bot/BotTypePlayLyingLow.h"

#include "rules/GameLogicHelper.h"
#include "rules/bot/ScoringTerms.h"
#include "rules/bot/ShootTheMoonAnalysis.h"

namespace HeartsBot {

namespace {
// Huge outweighs the other first-tier terms together. Big does not: with 12 as the top rank, a
// term of 10 * rank reaches 120 and one of 20 * rank reaches 240.
constexpr float Huge = 1000;
constexpr float Big = 100;
// Up to this many used cards of a suit it has not yet gone round the table (leading, discarding).
constexpr int FreshSuitUsedLimit = 8;
// With four seats, 4 used cards are at most one round to which everybody followed.
constexpr int ShortSuitUsedLimit = 4;
constexpr int LongOwnSuit = 6;
// These three limits count finished tricks and are inclusive: 6 covers play up to the seventh
// trick, 4 up to the fifth and 3 up to the fourth.
constexpr int EarlyCleanTrickLimit = 6;
constexpr int EarlyDiscardTrickLimit = 4;
constexpr int EarlyFollowTrickLimit = 3;

bool JackRule(const GameLogic& game, const PlayerHandAnalysisData& hand) {
    return game.JackOfDiamonds() && hand.HasJackOfDiamonds;
}

// Also true while this player holds the queen, so code that means a rival's queen must test
// HasQueenOfSpades as well.
bool QueenUncollected(const GameStateAnalysisData& state) {
    return !state.WasQueenOfSpadesUsed;
}

// The default stands for no known pass. Its Count of 0 fails the count test in the leader scoring,
// so the default suit has no effect.
struct PassSuit {
    CardSuitType Suit = CardSuitType::Hearts;
    int Count = 0;
};

// The suit the pass target passed on most; it has left that seat's hand short.
PassSuit GetPassSuit(const Player& player, const GameLogic& game) {
    const auto targetSeat = GameLogicHelper::GetPassTarget(player.SeatType(), game.GetRoundIndex());
    if (!targetSeat) return {};
    const Deck& passed = game.GetPlayerBySeat(*targetSeat)->PassCards();
    if (passed.Count() == 0) return {};
    const CardSuitType first = passed[0].Suit();
    // A pass has three cards. If the first one's suit is not there twice, only the other two can
    // still form a pair: clubs, diamonds, diamonds gives diamonds with 2, while three different
    // suits give the second card's suit with 1.
    if (passed.SuitCount(first) >= 2) return {first, passed.SuitCount(first)};
    const CardSuitType second = passed[1].Suit();
    return {second, passed[passed.Count() - 1].Suit() == second ? 2 : 1};
}

// An ace of hearts led while the trick's winner may still shoot: break its run with the second-best heart.
void AnswerAceOfHeartsLead(const GameLogic& game, const PlayerHandAnalysisData& hand, RankedCards& ranked) {
    const auto lead = game.GetTable().CurrentTrick().GetLeadCard();
    const Deck& hearts = OwnOfSuit(hand, CardSuitType::Hearts);
    // Two hearts are needed, one to hold back and one to play.
    if (!lead || *lead != AceOfHearts || hearts.Count() < 2) return;
    const Player* winner = game.GetTrickWinningPlayer();
    if (!winner || !ShootTheMoonAnalysis::IsShootTheMoonPossibleByPlayer(*winner, game)) return;
    // With hearts of rank 3, 7 and 10, the 10 gets -100 and the 7 gets +100, so the top heart
    // stays in the hand.
    const Card highest = hearts[hearts.Count() - 1];
    ranked.AddPoints1(-Big, highest);
    if (auto below = BotUtils::GetBiggestCardBellow(highest, hearts)) ranked.AddPoints1(Big, *below);
}
}  // namespace

void BotTypePlayLyingLow::GivePointsAsLeaderByPlayer(const Player& player, const GameLogic& game,
                                                     const PlayerHandAnalysisData& hand,
                                                     const GameStateAnalysisData& state,
                                                     RankedCards& ranked) const {
    const SuitCounts voids = BotUtils::GetNumVoidPlayersBySuitInGame(game);
    const PassSuit passSuit = GetPassSuit(player, game);
    const DeckBySuit& used = *state.UsedCardsBySuit;
    const bool jackRule = JackRule(game, hand);
    const Deck& ownSpades = OwnOfSuit(hand, CardSuitType::Spades);

    for (Card c : hand.AllowedCards) {
        const CardSuitType u = c.Suit();
        const Deck& own = OwnOfSuit(hand, u);
        const int n = own.Count();
        const int m = used.GetSuit(u).Count();
        const int r = RankOf(c);
        // Counts the higher cards of the suit still with rivals; 0 means that nobody can beat this
        // card.
        const int greater = Greater(c, hand, used);

        // The jack is led only when no higher diamond is out, since only then is it sure to come
        // home.
        if (jackRule && c == Card::JackOfDiamonds) ranked.AddPoints1(greater == 0 ? Huge : -Big, c);

        if (hand.HasQueenOfSpades) {
            // A lone card scores 12 and a pair 11, so the suit nearest to empty goes first. The
            // continue below skips the general terms, but points already given to the jack of
            // diamonds stay.
            if ((u == CardSuitType::Clubs || u == CardSuitType::Diamonds) && n <= 2 &&
                m <= FreshSuitUsedLimit) {
                // Empty a short side suit to discard the queen on it later.
                ranked.AddPoints1(AsScore(13 - n), c);
                ranked.AddPoints2(BotUtils::GetMeanRankValueOfCards(own), c);
                ranked.AddPoints3(AsScore(r), c);
                continue;
            }
            if (c == Card::QueenOfSpades) {
                const Deck rivals = BotUtils::GetRivalsUnusedCardsForSuit(u, own, used.GetSuit(u));
                // The queen may be led when the rivals' last spades are just the king, the ace or
                // both, as whoever still has one must take her. With no rival spade left she would
                // win her own trick, so at least one is required.
                const bool onlyKingAce = rivals.Count() >= 1 && rivals.Count() <= 2 && [&] {
                    for (Card rival : rivals)
                        if (!IsKingOrAce(rival)) return false;
                    return true;
                }();
                ranked.AddPoints1(onlyKingAce ? Big : -Big, c);
            }
        } else if (QueenUncollected(state) && IsSpade(c)) {
            // Flush the queen out with spades that stay below it.
            const Card t = ownSpades[ownSpades.Count() - 1];
            // All own spades are below the queen, so none can capture her. High ones go first
            // while the suit is fresh and low ones later: rank 9 scores 90 up to 8 used cards and
            // 30 after that.
            if (t.Rank() <= CardRankType::Jack) {
                ranked.AddPoints1(AsScore(m <= FreshSuitUsedLimit ? 10 * r : 10 * (12 - r)), c);
            } else if (IsKingOrAce(t)) {
                // With four or more spades there are enough small ones to lead before the king or
                // ace is forced out.
                if (n >= 4) ranked.AddPoints1(AsScore(10 * (12 - r)), c);
                // 12 of the 13 spades are own or used, so a single one is out. It must be the
                // queen, as she is neither here nor used, and a low lead draws her.
                if (n <= 3 && n + m == 12 && c == ownSpades[0] && c.Rank() <= CardRankType::Jack)
                    ranked.AddPoints1(Big, c);
            }
            // Added to the terms above: the ace in a long suit gets 0 - 120, so it stays behind
            // the low spades.
            if (IsKingOrAce(c)) ranked.AddPoints1(AsScore(-10 * r), c);
        }

        // A card that nobody can beat wins the trick and is marked down by its rank. Otherwise,
        // more higher cards out make a better lead: 6 of them score 6. Short spades count as risky
        // too while the queen is about.
        const bool minusRank =
            greater == 0 || (QueenUncollected(state) && u == CardSuitType::Spades && n < 4);
        ranked.AddPoints1(AsScore(minusRank ? -r : greater), c);

        if (u == CardSuitType::Clubs || u == CardSuitType::Diamonds) {
            const int losers = RivalLosers(c, hand, used);
            // A void rival can throw points on this lead, so a card with many rival cards below it
            // is a worse choice.
            if (voids[static_cast<int>(u)] >= 1) ranked.AddPoints2(AsScore(-losers), c);
            // After a pass to the left the target plays right after this player, so two passed
            // cards are enough to expect a void there. In other directions it takes all three.
            const bool passCountFits =
                passSuit.Count == 3 ||
                (passSuit.Count == 2 && game.GetPassDirection() == PassDirection::Left);
            if (m <= ShortSuitUsedLimit && u == passSuit.Suit && passCountFits)
                ranked.AddPoints2(AsScore(-losers), c);
            // In a long own suit the rivals have few cards left to follow with, so high cards are
            // held back.
            if (n >= LongOwnSuit) ranked.AddPoints2(AsScore(-r), c);
        }
        ranked.AddPoints3(AsScore(12 - r), c);
    }
}

namespace {
// Ducking: the highest card under the winner first, else the cards by the given order.
template <typename Fallback>
void Duck(Card w, const PlayerHandAnalysisData& hand, RankedCards& ranked, Fallback fallback) {
    // With a winner of rank 8 and cards of rank 3, 6 and 10, the 6 gets 100. Fallback values are
    // at most 12, so they cannot overtake it. If no card is below the winner, the fallback alone
    // orders the cards.
    const auto below = BotUtils::GetBiggestCardBellow(w, hand.AllowedCards);
    for (Card c : hand.AllowedCards) ranked.AddPoints2(below && c == *below ? Big : fallback(c), c);
}
}  // namespace

void BotTypePlayLyingLow::GivePointsAsLastToPlayByPlayer(const Player&, const GameLogic& game,
                                                         const PlayerHandAnalysisData& hand,
                                                         const GameStateAnalysisData& state,
                                                         RankedCards& ranked) const {
    const Card w = WinningCard(game);
    const Deck& allowed = hand.AllowedCards;
    const DeckBySuit& used = *state.UsedCardsBySuit;

    if (w.Suit() == CardSuitType::Spades) {
        // A winning spade means that spades were led, so the queen is playable here, and the king
        // or ace takes her.
        if (hand.HasQueenOfSpades && IsKingOrAce(w)) {
            ranked.AddPoints1(Huge, Card::QueenOfSpades);
        } else if (hand.HasQueenOfSpades) {
            // Each other spade gets at least 100, which keeps the queen back as long as there is a
            // choice.
            for (Card c : allowed)
                if (c != Card::QueenOfSpades) ranked.AddPoints1(AsScore(100 + RankOf(c)), c);
        }
    } else if (w.Suit() == CardSuitType::Clubs || w.Suit() == CardSuitType::Diamonds) {
        const Card h = allowed[allowed.Count() - 1];
        const Card l = allowed[0];
        // Three or more point cards rule out taking the trick with the high card below.
        const int trickPoints = game.GetTable().CurrentTrick().GetPointCards().Count();
        // A clean early trick is worth taking with a high card while a low one stays to duck later.
        if (h.Rank() > w.Rank() && RankOf(l) <= 2 && RivalLosers(h, hand, used) >= 3 && trickPoints <= 2)
            ranked.AddPoints1(200, h);
        // Nobody plays after this player, so a jack above the winning card is certain to take the
        // trick.
        if (w.Suit() == CardSuitType::Diamonds && JackRule(game, hand))
            ranked.AddPoints1(w.Rank() < CardRankType::Jack ? 900 : -Big, Card::JackOfDiamonds);
    } else {
        AnswerAceOfHeartsLead(game, hand, ranked);
    }

    if (FinishedTricks(game) <= EarlyCleanTrickLimit && !TrickHasPointCard(game)) {
        bool weakSuit = false;
        // One suit with at most one such loser is enough to set the flag.
        for (int losers : BotUtils::GetNumOfRivalLosersInPlayerCardsBySuit(hand.CardsBySuit, used))
            weakSuit = weakSuit || losers <= 1;
        const Deck& spades = OwnOfSuit(hand, CardSuitType::Spades);
        const bool highSpadeWithoutQueen = QueenUncollected(state) && !hand.HasQueenOfSpades &&
                                           spades.Count() > 0 && IsKingOrAce(spades[spades.Count() - 1]);
        // Taking a clean trick now sheds a high card: rank 10 scores 100 against 40 for rank 4,
        // and this first-tier term overrides Duck. It needs a low card in the hand to stay out of
        // later tricks.
        if ((weakSuit || highSpadeWithoutQueen) && hand.LowCards.Count() > 0)
            for (Card c : allowed) ranked.AddPoints1(AsScore(10 * RankOf(c)), c);
    }

    // On a spade winner no higher than the queen, she would take the trick herself, so the
    // fallback puts her last.
    const bool queenUnderWinner = IsSpade(w) && w.Rank() <= CardRankType::Queen;
    // If no card fits under the winner, the last player takes the trick with any of them, so the
    // highest is spent.
    Duck(w, hand, ranked,
         [&](Card c) { return queenUnderWinner && c == Card::QueenOfSpades ? -Big : AsScore(RankOf(c)); });
}

void BotTypePlayLyingLow::GivePointsAsFollowingSuitByPlayer(const Player& player, const GameLogic& game,
                                                            const PlayerHandAnalysisData& hand,
                                                            const GameStateAnalysisData& state,
                                                            RankedCards& ranked) const {
    const Trick& trick = game.GetTable().CurrentTrick();
    // The suit can be read without a check because a leader never gets to this method.
    const CardSuitType led = *trick.GetLeadingSuit();
    const Card w = WinningCard(game);
    const Deck& allowed = hand.AllowedCards;
    const DeckBySuit& used = *state.UsedCardsBySuit;
    const bool jackRule = JackRule(game, hand);

    if (hand.HasQueenOfSpades) {
        const Deck& spades = OwnOfSuit(hand, CardSuitType::Spades);
        for (Card c : allowed) {
            // The king or ace already wins, so the queen can go at no cost to this player.
            if (led == CardSuitType::Spades && IsKingOrAce(w)) {
                if (c == Card::QueenOfSpades) ranked.AddPoints1(Huge, c);
            } else if (led == CardSuitType::Spades) {
                // Below the queen, the highest spade goes first. Without such a spade, the king or
                // ace is played rather than the queen.
                const bool lowSpades = spades[0].Rank() < CardRankType::Queen;
                if (lowSpades && IsSpade(c) && c.Rank() < CardRankType::Queen)
                    ranked.AddPoints1(AsScore(10 * RankOf(c)), c);
                if (!lowSpades && IsSpade(c) && IsKingOrAce(c)) ranked.AddPoints1(AsScore(10 * RankOf(c)), c);
            } else if (FinishedTricks(game) <= EarlyFollowTrickLimit && allowed.Count() <= 2) {
                ranked.AddPoints1(AsScore(10 * RankOf(c)), c);
            }
        }
    } else if (QueenUncollected(state) && (led == CardSuitType::Clubs || led == CardSuitType::Diamonds) &&
               used.GetSuit(led).Count() <= ShortSuitUsedLimit && allowed.Count() <= 3) {
        // The suit is fresh and short here, so high cards are spent before a rival is likely to be
        // void and able to throw the queen.
        for (Card c : allowed) ranked.AddPoints1(AsScore(10 * RankOf(c)), c);
    }

    const Player& next = *game.GetPlayerBySeat(GameLogicHelper::GetLeftSeat(player.SeatType()));
    // As third to play, the player has only one seat behind, and that seat cannot follow. So no
    // later card can beat what is played now.
    if (trick.Count() == 2 && !next.Hand().HasSuit(led)) {
        // If even the lowest card is above the winner, the trick is taken anyway and the highest
        // card is spent on it.
        if (allowed[0].Rank() > w.Rank() && allowed[0].Suit() == w.Suit())
            for (Card c : allowed)
                if (c.Rank() != CardRankType::Queen && !IsSpade(c))
                    ranked.AddPoints1(AsScore(20 * RankOf(c)), c);
        // The jack wins for certain here. If the general rule below still subtracts 100, 800
        // remain, which is enough.
        if (led == CardSuitType::Diamonds && jackRule && w.Rank() < CardRankType::Jack)
            ranked.AddPoints1(900, Card::JackOfDiamonds);
    }

    if (led == CardSuitType::Hearts) {
        AnswerAceOfHeartsLead(game, hand, ranked);
    } else if (led == CardSuitType::Diamonds && jackRule) {
        // Other seats are still to play, so it is not enough to beat the present winner: no higher
        // diamond may be left with the rivals.
        const bool safe = Greater(Card::JackOfDiamonds, hand, used) == 0 && w.Rank() < CardRankType::Jack;
        ranked.AddPoints1(safe ? 900 : -Big, Card::JackOfDiamonds);
    }

    // Unlike in last place, a later seat may still go higher, so without a card under the winner
    // the lowest is preferred.
    Duck(w, hand, ranked, [](Card c) { return AsScore(12 - RankOf(c)); });
}

void BotTypePlayLyingLow::GivePointsToSluffCardByPlayer(const Player&, const GameLogic& game,
                                                        const PlayerHandAnalysisData& hand,
                                                        const GameStateAnalysisData& state,
                                                        RankedCards& ranked) const {
    const Deck& allowed = hand.AllowedCards;
    const DeckBySuit& used = *state.UsedCardsBySuit;

    if (QueenUncollected(state)) {
        // The queen only while it may be discarded: never on the first trick.
        if (hand.HasQueenOfSpades && allowed.HasCard(Card::QueenOfSpades)) {
            ranked.AddPoints1(Huge, Card::QueenOfSpades);
        } else if (!hand.HasQueenOfSpades) {
            // A king or ace of spades could be made to capture the queen, so these go first: 110
            // or more against at most 12 from the suit terms below.
            for (Card c : allowed)
                if (IsSpade(c) && IsKingOrAce(c)) ranked.AddPoints1(AsScore(10 * RankOf(c)), c);
        }
    }

    const bool early = FinishedTricks(game) <= EarlyDiscardTrickLimit;
    // Winners are needed only in the late branch, so the early one leaves the deck empty.
    const Deck winners = early ? Deck() : BotUtils::GetWinnersInCards(allowed, used);
    for (Card c : allowed) {
        const CardSuitType u = c.Suit();
        const int n = OwnOfSuit(hand, u).Count();
        const int m = used.GetSuit(u).Count();
        const int r = RankOf(c);
        // Spades beside the queen get no first-tier bonus, as they are what can be played instead
        // of her when spades are led.
        const bool guardsQueen = IsSpade(c) && hand.HasQueenOfSpades;
        if (early) {
            // Empty the shortest suit, but keep a lone card that nothing can go under.
            if (!guardsQueen) ranked.AddPoints1(AsScore(13 - n), c);
            // A lone card scores 12, and -13 brings it to -1, behind the 11 of a pair. With at
            // most 11 used cards the suit is still out, and all that is left of it lies above this
            // card.
            if (n == 1 && RivalLosers(c, hand, used) == 0 && m <= 11) ranked.AddPoints1(-13, c);
            ranked.AddPoints2(MeanOfOwnSuit(hand, u), c);
            // Mean and rank share the second tier early on. Later, rank alone fills it and the
            // mean only breaks ties.
            ranked.AddPoints2(AsScore(r), c);
        } else {
            if (!guardsQueen && winners.HasCard(c)) ranked.AddPoints1(10, c);
            ranked.AddPoints2(AsScore(r), c);
            ranked.AddPoints3(MeanOfOwnSuit(hand, u), c);
            // All 13 cards of the suit are own or used, so no rival can lead it and this card need
            // never be forced to win. Even a winner ends at 10 - 13 = -3.
            if (n + m == GameLogic::TotalCardsPerSuit) ranked.AddPoints1(-13, c);
        }
    }

    // The ace of hearts is kept to take a heart trick from the shooter. Its best suit score of 12
    // falls to -14.
    if (state.IsShootTheMoonPossible && allowed.HasCard(AceOfHearts)) ranked.AddPoints1(-26, AceOfHearts);
    if (JackRule(game, hand) && allowed.HasCard(Card::JackOfDiamonds))
        ranked.AddPoints1(-Big, Card::JackOfDiamonds);
}

}  // namespace HeartsBot
