/*
 * Runs a game as a state machine: StartGame seats the players, StartRound deals, and play begins
 * at once or waits for PassCards. FinishTurn then drives the round: it moves on to the next seat,
 * or closes a full trick, rescores and, once all hands are empty, ends the round; the next
 * StartRound is left to the caller. Legal moves are worked out on card bit masks. Scores are
 * rebuilt from the collected cards rather than adjusted, so UndoFor can put cards back and simply
 * recompute.
 */
#include "rules/GameLogic.h"

#include "rules/ArgumentException.h"
#include "rules/GameLogicException.h"
#include "rules/GameLogicHelper.h"
#include "rules/RandomSource.h"

namespace HeartsLogic {

// Reserving every seat up front lets the four players be appended without a reallocation that
// would move them.
GameLogic::GameLogic() : random_(&RandomSource::Shared()) { players_.reserve(NumSeats); }

// ---------------------------------------------------------------- game flow, deal and pass

void GameLogic::StartGame(int goalScore, bool shootTheMoon, bool jackOfDiamonds, const SeatMap<Deck>* predefinedHands) {
    goalScore_ = goalScore;
    shootTheMoon_ = shootTheMoon;
    jackOfDiamonds_ = jackOfDiamonds;
    gameFinished_ = false;
    for (PlayerSeatType seat : GameLogicHelper::GetAllSeats()) players_.emplace_back(seat);
    finishedRoundScores_.clear();
    finishedRoundScores_.reserve(16);
    // Must be false once the list is cleared: Score() would otherwise call back() on an empty
    // vector, for instance from a handler inside OnGameStart.
    scoreIsLastFinished_ = false;
    Notify([](GameLogicHandler& h) { h.OnGameStart(); });
    StartRound(predefinedHands);
}

// The order matters: hands, table, score and pass flag all belong to the new round before
// OnRoundStart, because the handler may act on them straight away.
void GameLogic::StartRound(const SeatMap<Deck>* predefinedHands) {
    roundFinished_ = false;
    Deal(predefinedHands);
    table_.ResetTable();
    score_ = RoundScore();
    scoreIsLastFinished_ = false;
    // The round index is the number of finished rounds, so the first round asks with 0, the second
    // with 1.
    passStep_ = GameLogicHelper::IsPassAvailable(GetRoundIndex());
    Notify([](GameLogicHandler& h) { h.OnRoundStart(); });
    // The handler may have passed already inside OnRoundStart.
    if (!passStep_) StartPlaying();
}

// Predefined hands need one entry per player, and a seat without an entry gets an empty hand.
// Otherwise each seat in turn draws 52 / 4 = 13 random cards from a full deck.
void GameLogic::Deal(const SeatMap<Deck>* predefinedHands) {
    if (predefinedHands) {
        if (predefinedHands->Count() != static_cast<int>(players_.size()))
            throw ArgumentException("Predefined hands has to be list of 4 decks", "predefinedHands");
        for (Player& player : players_) {
            const Deck* hand = predefinedHands->Find(player.SeatType());
            player.InitHand(hand ? *hand : Deck());
        }
        return;
    }
    Deck deck = GameLogicHelper::CreateDeck();
    const int perSeat = deck.Count() / static_cast<int>(players_.size());
    for (Player& player : players_) {
        Deck hand;
        for (int i = 0; i < perSeat; ++i) {
            const int index = random_->NextInt(deck.Count());
            hand.Add(deck[index]);
            // Taking the drawn card out keeps it from being dealt twice and shrinks the range of
            // the next draw.
            deck.RemoveAt(index);
        }
        player.InitHand(std::move(hand));
    }
}

// Runs after any pass, since the opening card may have changed hands. South leads if nobody holds
// it, which predefined hands can cause.
void GameLogic::StartPlaying() {
    PlayerSeatType leader = PlayerSeatType::South;
    for (const Player& player : players_)
        if (player.HasCard(Card::FirstCard)) leader = player.SeatType();
    currentPlayerSeat_ = leader;
    table_.CurrentTrick().SetLeadingSeat(leader);
    Notify([&](GameLogicHandler& h) { h.OnStartTurn(GetCurrentPlayer()); });
}

void GameLogic::SetPassCard(Player& player, Card card) {
    if (!passStep_) throw GameLogicException("Pass: You can't set cards to pass in non-pass step!");
    player.SetPassCard(card);
    Notify([&](GameLogicHandler& h) { h.OnChangePassCards(player); });
}

void GameLogic::UnsetPassCard(Player& player, Card card) {
    if (!passStep_) throw GameLogicException("Pass: You can't unset cards to pass in non-pass step!");
    player.UnsetPassCard(card);
    Notify([&](GameLogicHandler& h) { h.OnChangePassCards(player); });
}

// Both checks come before the first card moves, so a refusal leaves every hand intact. The
// exchange relies on every seat having a target in a pass round; the target is not tested for
// null.
void GameLogic::PassCards() {
    if (!passStep_) throw GameLogicException("Pass: You can't pass cards in non-pass step!");
    for (const Player& player : players_)
        if (player.PassCards().Count() != PassCardsCount)
            throw GameLogicException("Pass: All players have to pass " + std::to_string(PassCardsCount) + " cards!");

    for (Player& player : players_) {
        Player* target = GetPassTarget(player);
        // The index rests at -1 between passes, so the pre-increment fills slots 0 to 11: four
        // players with three cards each, exactly the array's size.
        for (Card card : player.PassCards()) transactions_[++transactionsUsedIndex_] = {target->SeatType(), card};
        target->AddToHand(player.PassCards());
        player.TakeFromHand(player.PassCards());
    }
    // Needs its own loop after the exchange: a player handled early may still receive the queen or
    // jack from a later one. The flags therefore describe the hands after passing.
    for (Player& player : players_) {
        auto& entry = score_.GetScoreData(player);
        entry.HadQueenOfSpades = player.HasCard(Card::QueenOfSpades);
        entry.HadJackOfDiamonds = player.HasCard(Card::JackOfDiamonds);
    }
    passStep_ = false;
    Notify([&](GameLogicHandler& h) { h.OnPassCards(std::span<const PassCardInfo>(transactions_)); });
    if (HandCardsChanged) HandCardsChanged();
    // Reset only after the report, ready for the next pass to overwrite the same slots from 0.
    transactionsUsedIndex_ = -1;
    StartPlaying();
}

Player* GameLogic::GetPassTarget(const Player& player) {
    return const_cast<Player*>(std::as_const(*this).GetPassTarget(player));
}

// Null when the current round has no pass. The non-const overload forwards here, and its cast is
// sound because it starts from a non-const game.
const Player* GameLogic::GetPassTarget(const Player& player) const {
    auto seat = GameLogicHelper::GetPassTarget(player.SeatType(), GetRoundIndex());
    return seat ? GetPlayerBySeat(*seat) : nullptr;
}

PassDirection GameLogic::GetPassDirection() const { return GameLogicHelper::GetPassDirection(GetRoundIndex()); }

// In the pass step this is the pass selection; during play it is a deck of one card, or an
// unfilled deck when nothing is selected.
Deck GameLogic::GetSelectedCards(const Player& player) const {
    if (passStep_) return player.PassCards();
    Deck selected;
    if (auto card = player.PlayCard()) selected.Add(*card);
    return selected;
}

Player* GameLogic::GetPlayerBySeat(PlayerSeatType seat) {
    return const_cast<Player*>(std::as_const(*this).GetPlayerBySeat(seat));
}

const Player* GameLogic::GetPlayerBySeat(PlayerSeatType seat) const {
    for (const Player& player : players_)
        if (player.SeatType() == seat) return &player;
    return nullptr;
}

// ---------------------------------------------------------------- play, tricks and scoring

namespace {
constexpr uint64_t kHearts = Deck::SuitMask(CardSuitType::Hearts);
// Thirteen hearts and the queen of spades, 14 cards. The jack of diamonds is left out even when it
// scores, so the first-trick limit does not hold it back.
constexpr uint64_t kPointCards = kHearts | Deck::CardBit(Card::QueenOfSpades);

// The cards that pass the filter, or all of them when none does.
constexpr uint64_t OrAll(uint64_t kept, uint64_t all) { return kept ? kept : all; }
}  // namespace

// The playable cards as presence bits; the hand's order is applied by GetPlayableCards.
uint64_t GameLogic::PlayableMask(const Player& player) const {
    // The rules apply in order of strength: the opening card is forced if held, then the led suit
    // must be followed, then the first trick bars point cards, then unbroken hearts may not be
    // led. The last two give way if they would leave nothing: a leader holding only hearts may
    // play any of them.
    const uint64_t hand = player.Hand().Mask();
    if (hand & Deck::CardBit(Card::FirstCard)) return Deck::CardBit(Card::FirstCard);
    if (auto ledSuit = table_.CurrentTrick().GetLeadingSuit()) {
        if (const uint64_t follow = hand & Deck::SuitMask(*ledSuit)) return follow;
        // Out of the led suit after the first trick, anything may be thrown, hearts included, even
        // if they are unbroken.
        if (!table_.IsFirstTrick()) return hand;
        return OrAll(hand & ~kPointCards, hand);
    }
    if (table_.IsFirstTrick()) return OrAll(hand & ~kPointCards, hand);
    if (IsHeartsBroken()) return hand;
    return OrAll(hand & ~kHearts, hand);
}

// Filters the hand itself rather than expanding the mask, which keeps the hand's order; when
// nothing is barred the hand is copied whole.
Deck GameLogic::GetPlayableCards(const Player& player) const {
    const uint64_t playable = PlayableMask(player);
    if (playable == player.Hand().Mask()) return player.Hand();
    Deck kept;
    for (Card card : player.Hand())
        if (playable & Deck::CardBit(card)) kept.Add(card);
    return kept;
}

bool GameLogic::IsPlayable(const Player& player, Card card) const {
    return (PlayableMask(player) & Deck::CardBit(card)) != 0;
}

// The order of the checks decides which message is seen: an unplayable card is reported before a
// wrong seat.
void GameLogic::SetPlayCard(Player& player, Card card) {
    if (gameFinished_) throw GameLogicException("Play: You can't play card when game is finished");
    if (passStep_) throw GameLogicException("Play: You can't set play card in pass step!");
    if (!IsPlayable(player, card)) throw GameLogicException("Play: Card isn't playable");
    if (player.SeatType() != currentPlayerSeat_)
        throw GameLogicException("Play: Only current player can play card. Player " + player.ToString() + " Current " +
                                 std::string(ToString(currentPlayerSeat_)));
    // The current seat changes only in FinishTurn, so between PlayTurn and FinishTurn the seat
    // check alone would let the same player select again.
    if (table_.CurrentTrick().PlayedCards().Contains(currentPlayerSeat_))
        throw GameLogicException("Play: Player can't play card twice in a turn");
    player.SetPlayCard(card);
    Notify([&](GameLogicHandler& h) { h.OnChangePlayCard(player); });
}

void GameLogic::UnsetPlayCard(Player& player) {
    if (passStep_) throw GameLogicException("Play: You can't unset play card in pass step!");
    player.UnsetPlayCard();
    Notify([&](GameLogicHandler& h) { h.OnChangePlayCard(player); });
}

void GameLogic::PlayTurn(Player& player) {
    auto selected = player.PlayCard();
    if (!selected) throw GameLogicException("Play: Player hasn't selected play card");
    const Card card = *selected;
    // Read before the card reaches the table, so OnHeartsBroken is reported only for the heart
    // that changes the state. The flag is stored on the trick in which that happened.
    const bool wasBroken = IsHeartsBroken();
    player.UnsetPlayCard();
    player.TakeFromHand(card);
    table_.PlayCard(player.SeatType(), card);
    Notify([&](GameLogicHandler& h) { h.OnPlayTurn(player); });
    if (!wasBroken && card.Suit() == CardSuitType::Hearts) {
        table_.CurrentTrick().SetHeartsBroken(true);
        Notify([](GameLogicHandler& h) { h.OnHeartsBroken(); });
    }
}

// With one to three cards down, the turn passes to the left seat. The fourth card makes the count
// equal the number of players, and the trick is collected instead.
void GameLogic::FinishTurn() {
    Trick& trick = table_.CurrentTrick();
    if (!trick.PlayedCards().Contains(currentPlayerSeat_))
        throw GameLogicException("Finish Turn: You can't finish turn before playing card");

    if (trick.Count() < static_cast<int>(players_.size())) {
        Notify([&](GameLogicHandler& h) { h.OnFinishTurn(GetCurrentPlayer()); });
        currentPlayerSeat_ = GameLogicHelper::GetLeftSeat(currentPlayerSeat_);
        Notify([&](GameLogicHandler& h) { h.OnStartTurn(GetCurrentPlayer()); });
        return;
    }

    // Winner and cards are copied out first, because FinishTrick closes the trick that the
    // reference above refers to.
    const PlayerSeatType winnerSeat = *trick.GetWinningPlayerSeat();
    const SeatMap<Card> cards = trick.PlayedCards();
    const Deck collected = trick.GetCards();
    table_.FinishTrick();
    Player& winner = *GetPlayerBySeat(winnerSeat);
    winner.AddToCollection(collected);
    if (winnerSeat != PlayerSeatType::South) TrickWasDoneByAI = true;
    Notify([&](GameLogicHandler& h) { h.OnCollectCards(winner, cards); });
    // Comes after the cards join the winner's collection, which the score is computed from, and
    // before FinishRound stores that score.
    RecalculateCurrentRoundScore();
    // The current seat is still the one that played last, not the winner, so this report names the
    // player whose turn ended.
    Notify([&](GameLogicHandler& h) { h.OnFinishTurn(GetCurrentPlayer()); });

    bool allEmpty = true;
    for (const Player& player : players_) allEmpty = allEmpty && player.Hand().Count() == 0;
    if (allEmpty) {
        FinishRound();
        return;
    }
    currentPlayerSeat_ = winnerSeat;
    table_.CurrentTrick().SetLeadingSeat(winnerSeat);
    Notify([&](GameLogicHandler& h) { h.OnStartTurn(winner); });
}

// Storing the score raises the round index, and from here Score() refers to the stored record.
// During OnRoundFinish the goal has not been tested yet, so GameFinished() still reads false.
void GameLogic::FinishRound() {
    roundFinished_ = true;
    finishedRoundScores_.push_back(score_);
    scoreIsLastFinished_ = true;
    Notify([](GameLogicHandler& h) { h.OnRoundFinish(); });

    bool reachedGoal = false;
    // Reaching the goal exactly is enough: with a goal of 100, a total of 100 ends the game and 99
    // does not.
    for (const auto& [seat, entry] : Score().Players()) reachedGoal = reachedGoal || entry.Total >= goalScore_;
    if (!reachedGoal) return;
    gameFinished_ = true;
    gameWinner_ = Score().GetPlayerWithLeastTotal();
    Notify([](GameLogicHandler& h) { h.OnGameFinish(); });
}

// Searches the current trick and the finished ones instead of keeping a flag for the round, so a
// finished trick removed by undo takes its broken state with it.
bool GameLogic::IsHeartsBroken() const {
    if (table_.CurrentTrick().HeartsBroken()) return true;
    for (const Trick& trick : table_.Tricks())
        if (trick.HeartsBroken()) return true;
    return false;
}

bool GameLogic::IsPlayedTurn(const Player& player) const {
    return table_.CurrentTrick().PlayedCards().Contains(player.SeatType());
}

bool GameLogic::IsAllPlayedTurn() const {
    for (const Player& player : players_)
        if (!IsPlayedTurn(player)) return false;
    return true;
}

const Player* GameLogic::GetTrickWinningPlayer() const {
    auto seat = table_.CurrentTrick().GetWinningPlayerSeat();
    return seat ? GetPlayerBySeat(*seat) : nullptr;
}

// Can be negative. Two hearts, the queen of spades and a scoring jack of diamonds give 2 + 13 - 10
// = 5; the jack with no point cards gives -10.
int GameLogic::GetScoreOfCurrentTrick() const {
    int points = 0;
    for (const auto& [seat, card] : table_.CurrentTrick().PlayedCards()) {
        if (card.Suit() == CardSuitType::Hearts) points += 1;
        if (card == Card::QueenOfSpades) points += ScoreForQueenOfSpades;
        if (jackOfDiamonds_ && card == Card::JackOfDiamonds) points += ScoreForJackOfDiamonds;
    }
    return points;
}

// Finds who took the special cards first, because a moon shot changes every player's points. A
// shooter has 13 hearts and the queen, 26 - 26 = 0, and the others get 26 each; a scoring jack
// still takes 10 off its taker.
RoundScore GameLogic::ComputeRoundScore(RoundScore& previous) const {
    const Player* queenTaker = nullptr;
    const Player* jackTaker = nullptr;
    const Player* shooter = nullptr;
    for (const Player& player : players_) {
        if (!queenTaker && player.CollectedCards().HasCard(Card::QueenOfSpades)) queenTaker = &player;
        if (jackOfDiamonds_ && !jackTaker && player.CollectedCards().HasCard(Card::JackOfDiamonds)) jackTaker = &player;
        if (shootTheMoon_ && !shooter && player.CollectedPointCardsNum() == ScoreCardsToShootTheMoon) shooter = &player;
    }

    RoundScore next;
    for (const Player& player : players_) {
        int points = player.CollectedCards().SuitCount(CardSuitType::Hearts);
        if (&player == queenTaker) points += ScoreForQueenOfSpades;
        if (&player == jackTaker) points += ScoreForJackOfDiamonds;
        if (shooter) points += &player == shooter ? -ScoreForShootTheMoon : ScoreForShootTheMoon;

        int finishedTotal = 0;
        // Sums finished rounds only, so this must run before the current round is appended, or its
        // points would count twice.
        for (const RoundScore& round : finishedRoundScores_) finishedTotal += round.GetScoreData(player.SeatType()).Round;

        auto& entry = next.GetScoreData(player);
        entry.Round = points;
        entry.Total = finishedTotal + points;
        entry.QueenOfSpades = &player == queenTaker;
        entry.JackOfDiamonds = &player == jackTaker;
        entry.ShootTheMoon = &player == shooter;
        const auto& before = previous.GetScoreData(player);
        // The record is built from scratch, so the flags set at the pass have to be carried over
        // or they would vanish at the first trick.
        entry.HadQueenOfSpades = before.HadQueenOfSpades;
        entry.HadJackOfDiamonds = before.HadJackOfDiamonds;
    }
    return next;
}

void GameLogic::RecalculateCurrentRoundScore() {
    RoundScore& current = Score();
    // Copied before the overwrite, so the handler can compare old and new scores.
    previousScore_ = current;
    RoundScore next = ComputeRoundScore(previousScore_);
    // The previous record gained any entries made on demand while computing; the report shows them.
    current = next;
    Notify([&](GameLogicHandler& h) { h.OnUpdateScore(previousScore_, Score()); });
}

// ---------------------------------------------------------------- undo

bool GameLogic::HasPlayerPlayedThisRound(const Player& player) const {
    return !table_.Tricks().empty() || IsPlayedTurn(player);
}

// Stricter than UndoFor, which also accepts a player who has already played in this trick or is
// not the current seat.
bool GameLogic::IsUndoAvailable(const Player& player) const {
    return !gameFinished_ && !roundFinished_ && !passStep_ && HasPlayerPlayedThisRound(player) &&
           currentPlayerSeat_ == player.SeatType() && !IsPlayedTurn(player);
}

SeatMap<Deck> GameLogic::SnapshotHands() const {
    SeatMap<Deck> hands;
    for (const Player& player : players_) hands.Set(player.SeatType(), player.Hand());
    return hands;
}

// Cards leave the collections by trying every player, so the winner need not be known, then return
// to whoever played them. An unfinished trick has not been collected yet, so only the second step
// matters for it.
void GameLogic::RevertTrickToHands(const Trick& trick) {
    for (const auto& [seat, card] : trick.PlayedCards())
        for (Player& player : players_) player.RemoveFromCollection(card);
    for (const auto& [seat, card] : trick.PlayedCards()) GetPlayerBySeat(seat)->AddToHand(card);
}

// A card selected before the undo may not be playable afterwards; PlayTurn trusts the selection.
void GameLogic::ClearPlayCardsForUndo() {
    for (Player& player : players_) {
        if (!player.PlayCard()) continue;
        player.UnsetPlayCard();
        Notify([&](GameLogicHandler& h) { h.OnChangePlayCard(player); });
    }
}

// Goes back to the start of the trick holding the player's latest card. If two others have played
// and the player has not, those two cards return, then the four of the previous trick, and that
// trick's leader leads again.
void GameLogic::UndoFor(Player& player) {
    if (gameFinished_) throw GameLogicException("Undo: You can't undo when game is finished");
    if (roundFinished_) throw GameLogicException("Undo: You can't undo when round is finished");
    if (passStep_) throw GameLogicException("Undo: You can't undo in pass step!");
    if (!HasPlayerPlayedThisRound(player)) throw GameLogicException("Undo: You can't undo without playing any card");

    ClearPlayCardsForUndo();
    const bool playedThisTrick = IsPlayedTurn(player);
    std::vector<RejectTrickInfo> rejected;
    rejected.reserve(2);

    // A copy, because the table's trick is reset below while the leader and the report still need
    // the old one.
    const Trick current = table_.CurrentTrick();
    RevertTrickToHands(current);
    rejected.push_back({current, SnapshotHands()});
    PlayerSeatType leader = current.LeadingSeat();

    if (!playedThisTrick) {
        // There is a finished trick here: the player has played this round but not in the current
        // trick.
        const Trick last = table_.Tricks().back();
        RevertTrickToHands(last);
        table_.Tricks().pop_back();
        // Tricks are listed newest first, each with the hands as they stood once that trick was
        // taken back.
        rejected.push_back({last, SnapshotHands()});
        leader = last.LeadingSeat();
    }

    table_.ResetCurrentTrick();
    table_.CurrentTrick().SetLeadingSeat(leader);
    currentPlayerSeat_ = leader;
    Notify([&](GameLogicHandler& h) { h.OnRejectTricks(rejected); });
    Notify([&](GameLogicHandler& h) { h.OnStartTurn(GetCurrentPlayer()); });
    // Rescoring comes last, so OnUpdateScore follows the reports of the rejected tricks and the
    // new turn.
    RecalculateCurrentRoundScore();
}

}  // namespace HeartsLogic
