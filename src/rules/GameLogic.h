#pragma once
// One game of four-seat Hearts and the rules engine that guards it. Every move is checked before anything
// changes; a refused move throws GameLogicException and leaves the state as it was. Every change is
// reported to the handler after the state has changed, so a handler may call back in (the computer seats
// choose their pass inside OnRoundStart).
//
// Phases: created -> pass step (PassStep) -> play -> round finished -> (next round | game finished).
// A turn is three calls: SetPlayCard, PlayTurn, FinishTurn.
//
// The current round's score and the last finished round's record are one object between the end of a
// round and the next deal: Score() then is FinishedRoundScores().back().

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "rules/Deck.h"
#include "rules/GameLogicHandler.h"
#include "rules/IRandomSource.h"
#include "rules/PassCardInfo.h"
#include "rules/Player.h"
#include "rules/RoundScore.h"
#include "rules/SeatMap.h"
#include "rules/Table.h"

namespace HeartsLogic {

class GameLogicAccess;

class GameLogic {
public:
    static constexpr int NumHandCards = 13;
    static constexpr int TotalCardsPerSuit = 13;
    static constexpr int PassCardsCount = 3;
    static constexpr int ScoreForQueenOfSpades = 13;
    static constexpr int ScoreForJackOfDiamonds = -10;
    static constexpr int ScoreForShootTheMoon = 26;
    static constexpr int ScoreCardsToShootTheMoon = 14;
    static constexpr int ScoreTotal = 26;
    static constexpr int PassRecordsCount = PassCardsCount * NumSeats;

    GameLogic();

    // --- state ---
    const std::vector<Player>& Players() const { return players_; }
    std::vector<Player>& Players() { return players_; }
    const HeartsLogic::Table& GetTable() const { return table_; }
    const std::vector<RoundScore>& FinishedRoundScores() const { return finishedRoundScores_; }
    const RoundScore& Score() const { return scoreIsLastFinished_ ? finishedRoundScores_.back() : score_; }
    RoundScore& Score() { return scoreIsLastFinished_ ? finishedRoundScores_.back() : score_; }
    bool ScoreIsLastFinishedRound() const { return scoreIsLastFinished_; }
    bool PassStep() const { return passStep_; }
    PlayerSeatType CurrentPlayerSeat() const { return currentPlayerSeat_; }
    bool GameFinished() const { return gameFinished_; }
    bool RoundFinished() const { return roundFinished_; }
    int GoalScore() const { return goalScore_; }
    bool ShootTheMoon() const { return shootTheMoon_; }
    bool JackOfDiamonds() const { return jackOfDiamonds_; }
    PlayerSeatType GameWinner() const { return gameWinner_; }
    int GetRoundIndex() const { return static_cast<int>(finishedRoundScores_.size()); }

    // Set and cleared by the computer seats' controller; set here when a computer seat wins a trick.
    bool TrickWasDoneByAI = false;
    // Receives every report; not owned, not stored.
    GameLogicHandler* Handler = nullptr;
    // Raised after every pass so hand views lay their cards out again (the game event bus hooks in here).
    std::function<void()> HandCardsChanged;

    // The deal's randomness; the process-wide source unless one is set. Not owned.
    void SetRandomSource(IRandomSource& random) { random_ = &random; }

    // --- game flow, deal and pass ---
    void StartGame(int goalScore, bool shootTheMoon, bool jackOfDiamonds, const SeatMap<Deck>* predefinedHands = nullptr);
    void StartRound(const SeatMap<Deck>* predefinedHands = nullptr);
    void SetPassCard(Player& player, Card card);
    void UnsetPassCard(Player& player, Card card);
    void PassCards();
    Player* GetPassTarget(const Player& player);
    const Player* GetPassTarget(const Player& player) const;
    PassDirection GetPassDirection() const;
    Deck GetSelectedCards(const Player& player) const;
    Player* GetPlayerBySeat(PlayerSeatType seat);
    const Player* GetPlayerBySeat(PlayerSeatType seat) const;
    Player& GetCurrentPlayer() { return *GetPlayerBySeat(currentPlayerSeat_); }
    const Player& GetCurrentPlayer() const { return *GetPlayerBySeat(currentPlayerSeat_); }
    Player& GetLeadingPlayer() { return *GetPlayerBySeat(table_.CurrentTrick().LeadingSeat()); }
    const Player& GetLeadingPlayer() const { return *GetPlayerBySeat(table_.CurrentTrick().LeadingSeat()); }

    // --- play, tricks and scoring ---
    Deck GetPlayableCards(const Player& player) const;
    bool IsPlayable(const Player& player, Card card) const;
    void SetPlayCard(Player& player, Card card);
    void UnsetPlayCard(Player& player);
    void PlayTurn(Player& player);
    void FinishTurn();
    bool IsHeartsBroken() const;
    bool IsPlayedTurn(const Player& player) const;
    bool IsAllPlayedTurn() const;
    const Player* GetTrickWinningPlayer() const;
    int GetScoreOfCurrentTrick() const;
    void RecalculateCurrentRoundScore();

    // --- undo ---
    bool HasPlayerPlayedThisRound(const Player& player) const;
    bool HasPlayerPlayedThisTrick(const Player& player) const { return IsPlayedTurn(player); }
    bool IsUndoAvailable(const Player& player) const;
    void UndoFor(Player& player);

private:
    friend class GameLogicAccess;

    template <typename F>
    void Notify(F&& report) {
        if (Handler) report(*Handler);
    }

    uint64_t PlayableMask(const Player& player) const;
    void Deal(const SeatMap<Deck>* predefinedHands);
    void StartPlaying();
    void FinishRound();
    RoundScore ComputeRoundScore(RoundScore& previous) const;
    void RevertTrickToHands(const Trick& trick);
    SeatMap<Deck> SnapshotHands() const;
    void ClearPlayCardsForUndo();

    std::vector<Player> players_;
    HeartsLogic::Table table_;
    std::vector<RoundScore> finishedRoundScores_;
    RoundScore score_;
    bool scoreIsLastFinished_ = false;
    RoundScore previousScore_;
    bool passStep_ = false;
    PlayerSeatType currentPlayerSeat_ = PlayerSeatType::South;
    bool gameFinished_ = false;
    bool roundFinished_ = false;
    int goalScore_ = 0;
    bool shootTheMoon_ = false;
    bool jackOfDiamonds_ = false;
    PlayerSeatType gameWinner_ = PlayerSeatType::South;

    std::array<PassCardInfo, PassRecordsCount> transactions_{};
    int transactionsUsedIndex_ = -1;
    IRandomSource* random_;
};

}  // namespace HeartsLogic
