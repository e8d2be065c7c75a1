#pragma once
// Shared helpers for the rules tests: card shorthand, a handler that records every report, fixed deals
// and the first-playable driver.

#include <string>
#include <vector>

#include "rules/GameLogic.h"
#include "rules/GameLogicException.h"
#include "rules/GameLogicHelper.h"

namespace HeartsTest {

using namespace HeartsLogic;

// "QS", "10H", "2C", "AH": rank then suit letter.
inline Card C(const std::string& text) {
    const char suitLetter = text.back();
    const std::string rank = text.substr(0, text.size() - 1);
    CardSuitType suit = suitLetter == 'C'   ? CardSuitType::Clubs
                        : suitLetter == 'D' ? CardSuitType::Diamonds
                        : suitLetter == 'S' ? CardSuitType::Spades
                                            : CardSuitType::Hearts;
    static const std::vector<std::string> ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    int r = 0;
    while (ranks[r] != rank) ++r;
    return Card(suit, static_cast<CardRankType>(r));
}

inline Deck D(std::initializer_list<const char*> cards) {
    Deck deck;
    for (const char* c : cards) deck.Add(C(c));
    return deck;
}

// Records every report as one line, "OnPlayTurn West" and so on.
class RecordingHandler : public GameLogicHandler {
public:
    std::vector<std::string> Reports;
    std::vector<PassCardInfo> LastPass;
    std::vector<RejectTrickInfo> LastRejected;
    RoundScore LastPrevious, LastCurrent;

    void OnChangePassCards(Player& p) override { Add("OnChangePassCards", p); }
    void OnPassCards(std::span<const PassCardInfo> t) override {
        LastPass.assign(t.begin(), t.end());
        Reports.push_back("OnPassCards");
    }
    void OnChangePlayCard(Player& p) override { Add("OnChangePlayCard", p); }
    void OnPlayTurn(Player& p) override { Add("OnPlayTurn", p); }
    void OnFinishTurn(Player& p) override { Add("OnFinishTurn", p); }
    void OnStartTurn(Player& p) override { Add("OnStartTurn", p); }
    void OnUpdateScore(const RoundScore& previous, const RoundScore& current) override {
        LastPrevious = previous;
        LastCurrent = current;
        Reports.push_back("OnUpdateScore");
    }
    void OnHeartsBroken() override { Reports.push_back("OnHeartsBroken"); }
    void OnCollectCards(Player& p, const SeatMap<Card>&) override { Add("OnCollectCards", p); }
    void OnRejectTricks(const std::vector<RejectTrickInfo>& t) override {
        LastRejected = t;
        Reports.push_back("OnRejectTricks");
    }
    void OnRoundStart() override { Reports.push_back("OnRoundStart"); }
    void OnRoundFinish() override { Reports.push_back("OnRoundFinish"); }
    void OnGameStart() override { Reports.push_back("OnGameStart"); }
    void OnGameFinish() override { Reports.push_back("OnGameFinish"); }

private:
    void Add(const char* what, const Player& p) { Reports.push_back(std::string(what) + " " + std::string(ToString(p.SeatType()))); }
};

// Four hands in seat order South, West, North, East.
inline SeatMap<Deck> Hands(Deck south, Deck west, Deck north, Deck east) {
    SeatMap<Deck> hands;
    hands.Set(PlayerSeatType::South, std::move(south));
    hands.Set(PlayerSeatType::West, std::move(west));
    hands.Set(PlayerSeatType::North, std::move(north));
    hands.Set(PlayerSeatType::East, std::move(east));
    return hands;
}

// Clubs to South, diamonds to West, spades to North, hearts to East.
inline SeatMap<Deck> SuitPerSeatHands() {
    Deck suits[4];
    for (Card card : GameLogicHelper::CreateDeck()) suits[static_cast<int>(card.Suit())].Add(card);
    return Hands(suits[0], suits[1], suits[2], suits[3]);
}

inline void PassFirstThree(GameLogic& game) {
    for (Player& p : game.Players())
        for (int i = 0; i < GameLogic::PassCardsCount; ++i) game.SetPassCard(p, p.Hand()[i]);
    game.PassCards();
}

// One full turn of the current player with its first playable card.
inline Card PlayFirstPlayable(GameLogic& game) {
    Player& p = game.GetCurrentPlayer();
    const Card card = game.GetPlayableCards(p)[0];
    game.SetPlayCard(p, card);
    game.PlayTurn(p);
    game.FinishTurn();
    return card;
}

inline void PlayCard(GameLogic& game, const char* card) {
    Player& p = game.GetCurrentPlayer();
    game.SetPlayCard(p, C(card));
    game.PlayTurn(p);
    game.FinishTurn();
}

}  // namespace HeartsTest

#include "rules/GameLogicAccess.h"

namespace HeartsTest {

// Starts a no-pass round (the fourth) from fixed hands, so play begins at once.
inline void StartNoPassRound(GameLogic& game, const SeatMap<Deck>& hands, bool moon = false, bool jack = false) {
    game.StartGame(100, moon, jack, &hands);
    GameLogicAccess::FinishedRoundScoresOf(game).resize(3);
    game.StartRound(&hands);
}

// South strong: wins the second trick with AD and can take the queen of spades with AS.
inline SeatMap<Deck> StrongSouthHands() {
    return Hands(D({"2C", "AC", "KC", "AD", "KD", "QD", "AS", "KS", "AH", "KH", "QH", "JH", "10H"}),
                 D({"3C", "4C", "5C", "6C", "2D", "3D", "4D", "5D", "2S", "3S", "4S", "2H", "3H"}),
                 D({"7C", "8C", "9C", "10C", "6D", "7D", "8D", "9D", "5S", "6S", "7S", "QS", "4H"}),
                 D({"JC", "QC", "10D", "JD", "8S", "9S", "10S", "JS", "5H", "6H", "7H", "8H", "9H"}));
}

// West is void in clubs and holds the queen of spades, hearts and diamonds.
inline SeatMap<Deck> VoidWestHands() {
    return Hands(D({"2C", "3C", "4C", "5C", "6C", "7C", "2D", "3D", "4D", "2S", "3S", "4S", "5S"}),
                 D({"QS", "2H", "3H", "4H", "5H", "6H", "7H", "5D", "6D", "7D", "8D", "9D", "10D"}),
                 D({"8C", "9C", "10C", "JC", "QC", "KC", "AC", "6S", "7S", "8S", "9S", "10S", "JS"}),
                 D({"KS", "AS", "8H", "9H", "10H", "JH", "QH", "KH", "AH", "JD", "QD", "KD", "AD"}));
}

}  // namespace HeartsTest
