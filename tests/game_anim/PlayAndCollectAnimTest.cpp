/*
 * Runs the play and collect animations on a dealt, rendered table and checks their timing, sounds,
 * card faces, layers and final parents. A test writes the trick or the card positions directly,
 * gives the animation its player and cards, calls StartTask and runs frames until it reports done.
 * The input must be set again before each start, because a run clears who played or which cards
 * were collected. A collect reports done before its slowest card has landed, so tests that look at
 * the pile run on for some seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>
#include <stdexcept>
#include <string>

#include "TrickAnimFixture.h"
#include "engine/World/Transform.h"
#include "game/Animation/CardAnimCollectCards.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/Animation/CardAnimPlayCard.h"
#include "game/Animation/CardAnimRejectTrick.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace {

using HeartsLogic::Card;
using HeartsLogic::CardRankType;
using HeartsLogic::CardSuitType;
using HeartsLogic::PlayerSeatType;

class PlayAndCollectAnimTest : public TrickAnimFixture {
protected:
    Hearts::CardAnimPlayCard& Play() { return *scene.View->PlayCard; }
    Hearts::CardAnimCollectCards& Collect() { return *scene.View->CollectCards; }

    // Puts the card on the trick for its holder and runs the play animation to its end; its length.
    double PlayOut(Card card) {
        // The seat is found by searching the hands. Trick().PlayCard writes only the trick record,
        // so the card also stays in its hand and SeatHolding still finds the same seat after the
        // run.
        const PlayerSeatType seat = SeatHolding(card);
        Trick().PlayCard(seat, card);
        Play().WhoPlayed = &PlayerAt(seat);
        Play().StartTask();
        return RunUntil([&] { return Play().IsDone(); });
    }

    // A trick of one plain card per seat, lying on the seats' table spots.
    HeartsLogic::SeatMap<Card> TrickOnTable() {
        // Only the card views are moved. Neither the hands nor the current trick change, so
        // repeated calls lay out the same cards.
        HeartsLogic::SeatMap<Card> trick;
        for (PlayerSeatType seat :
             {PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East, PlayerSeatType::South}) {
            const Card card = PlainCard(seat);
            trick.Set(seat, card);
            TransformOf(card).SetParent(nullptr, true);
            TransformOf(card).SetPosition(Hand(seat).TableAnchor.Get()->Position());
            ViewOf(card).Rotate({0, 0, 0}, false, 0);
        }
        Frame(Step);
        return trick;
    }
    // The collect run's length from its start to done, less its first wait.
    double CollectOut(PlayerSeatType winner, const HeartsLogic::SeatMap<Card>& trick) {
        Collect().WhoCollected = &PlayerAt(winner);
        Collect().CollectedCards = trick;
        Collect().StartTask();
        // RunUntil counts from StartTask, so the opening wait is taken off: done after 1.5 s with
        // a wait of 0.5 s gives 1.0.
        return RunUntil([&] { return Collect().IsDone(); }) - Collect().CurrentMotionDelay();
    }
    // The longest way a card of the trick has to its pile.
    float LongestWay(PlayerSeatType winner, const HeartsLogic::SeatMap<Card>& trick) {
        // A straight line in world space, so it must be measured while the cards still lie on the
        // table; after the collect they are at the pile.
        const Engine::Vector3 pile = Hand(winner).CollectionAnchor.Get()->Position();
        float longest = 0;
        for (const auto& [seat, card] : trick) {
            const Engine::Vector3 at = TransformOf(card).Position();
            longest = std::max(
                longest, std::sqrt((at.x - pile.x) * (at.x - pile.x) + (at.y - pile.y) * (at.y - pile.y) +
                                   (at.z - pile.z) * (at.z - pile.z)));
        }
        return longest;
    }
};

// The queen of spades always, the jack of diamonds only with its rule, wait the special delay with a
// sound of their own; every other card waits the normal delay.
TEST_F(PlayAndCollectAnimTest, SpecialCardsWaitLongerWithTheirOwnSound) {
    struct Case {
        Card card;
        bool jackRule;
        bool special;
        const char* sound;
    };
    const Card jack = Card::JackOfDiamonds, queen = Card::QueenOfSpades;
    const Card two{CardSuitType::Clubs, CardRankType::Rank2};
    for (const Case& c :
         {Case{queen, false, true, "PlayQueenOfSpades"}, Case{jack, true, true, "PlayJackOfDiamonds"},
          Case{jack, false, false, nullptr}, Case{two, true, false, nullptr}}) {
        SCOPED_TRACE(c.card.ToString() + (c.jackRule ? " with the jack rule" : " without it"));
        HeartsLogic::GameLogicAccess::SetJackOfDiamonds(Game(), c.jackRule);
        // The jack is played in two of the cases, so each case starts from a fresh trick.
        Trick() = HeartsLogic::Trick();
        sounds.Clear();
        const double length = PlayOut(c.card);
        ASSERT_TRUE(Play().IsDone());
        const double delay = c.special ? Play().CurrentSpecialCardsDelay() : Play().CurrentNormalCardsDelay();
        EXPECT_NEAR(length, Play().CurrentMotionTime() + 0.1 + delay, 3 * Step);
        // The whole list is compared, so the move sound must come first and an extra sound fails
        // the case as well as a missing one.
        std::vector<std::string> expected{"CardMove"};
        if (c.sound) expected.push_back(c.sound);
        EXPECT_EQ(sounds.Played(), expected);
        // The card lies on its seat's spot, and the run forgot who played.
        auto* spot = Hand(SeatHolding(c.card)).TableAnchor.Get();
        EXPECT_EQ(TransformOf(c.card).Parent(), spot);
        EXPECT_FALSE(ViewOf(c.card).IsHidden);
        EXPECT_EQ(Play().WhoPlayed, nullptr);
    }
    // Without a gap between the delays, the length check above could not tell which one was used.
    EXPECT_GT(Play().CurrentSpecialCardsDelay(), Play().CurrentNormalCardsDelay());
}

TEST_F(PlayAndCollectAnimTest, AfterTheHumanPlaysTheRestOfTheHandIsGrayedAndSinksBack) {
    const Card played = PlainCard(PlayerSeatType::South);
    // Ends as the last card of the hand that is not the played one, since the loop does not stop
    // at a match.
    Card lifted = played;
    for (Card card : South().Hand())
        if (card != played) lifted = card;
    // Raised and selectable, so the run has both an offset and a selectable state to undo.
    ViewOf(lifted).LayoutElement.Get()->Offset = {0, 0.3f};
    ViewOf(lifted).SetSelectable(true);
    Trick().PlayCard(PlayerSeatType::South, played);
    Play().WhoPlayed = &South();
    Play().StartTask();
    Run(Play().ReturnSelectedCardTime + 2 * Step);
    for (Card card : South().Hand()) {
        if (card == played) continue;
        SCOPED_TRACE(card.ToString());
        EXPECT_TRUE(ViewOf(card).IsGrayed);
        EXPECT_FALSE(ViewOf(card).IsSelectable());
        EXPECT_FLOAT_EQ(ViewOf(card).LayoutElement.Get()->SizeWeight, 1);
    }
    EXPECT_NEAR(ViewOf(lifted).LayoutElement.Get()->Offset.y, 0, 1e-4);
}

// A computer seat's card tilts while it turns face up and shows its face only from the middle of the
// flip; the human's own card just shows its face.
TEST_F(PlayAndCollectAnimTest, AComputerCardTiltsAndTurnsUpOnTheWayTheHumansDoesNot) {
    const Card west = PlainCard(PlayerSeatType::West);
    Trick().PlayCard(PlayerSeatType::West, west);
    Play().WhoPlayed = &PlayerAt(PlayerSeatType::West);
    Play().StartTask();
    auto shows = [&](Card card, const std::optional<Engine::Sprite>& image) {
        return ViewOf(card).Renderer.Get()->GetSprite()->Name() == image->Name();
    };
    // Time to the middle of the flip: a RotationTime of 0.4 divided by 2 gives 0.2 s. The first
    // look, at 0.1 s, must still see the back; the second, just after 0.2 s, the front.
    const float half = Play().RotationTime / Play().TimeTillCardRotates;
    Run(half * 0.5);
    EXPECT_TRUE(shows(west, ViewOf(west).back));
    Run(half * 0.5 + 2 * Step);
    EXPECT_TRUE(shows(west, ViewOf(west).front));
    const Engine::Vector3 tilted = TransformOf(west).LocalEulerAngles();
    Shot("play-west-mid-flip");
    // The tilt is greatest about where the face changes, and the look comes up to two frames
    // later, hence 3 degrees of slack.
    EXPECT_NEAR(tilted.y, Play().AngleYRotation, 3);
    EXPECT_NEAR(tilted.z, Play().AngleZRotation, 3);
    RunUntil([&] { return Play().IsDone(); });
    Run(half);
    EXPECT_NEAR(TransformOf(west).LocalEulerAngles().y, 0, 0.01f);
    EXPECT_NEAR(TransformOf(west).LocalEulerAngles().z, 0, 0.01f);

    const Card mine = PlainCard(PlayerSeatType::South);
    Trick().PlayCard(PlayerSeatType::South, mine);
    Play().WhoPlayed = &South();
    Play().StartTask();
    float most = 0;
    // The condition doubles as a probe: RunUntil calls it before the first frame and after each
    // one, so the largest tilt of the run is kept and a single tilted frame breaks the exact 0
    // below.
    RunUntil([&] {
        const Engine::Vector3 angles = TransformOf(mine).LocalEulerAngles();
        most = std::max({most, std::abs(angles.y), std::abs(angles.z)});
        return Play().IsDone();
    });
    EXPECT_EQ(most, 0);
    EXPECT_TRUE(shows(mine, ViewOf(mine).front));
}

TEST_F(PlayAndCollectAnimTest, AnimationsStartedWithoutTheirDataThrowFixedTexts) {
    // Turns the outcome into text, so a start that does not throw fails the comparison with "no
    // exception".
    auto message = [](Hearts::GameAnim& anim) {
        try {
            anim.StartTask();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    Play().WhoPlayed = nullptr;
    EXPECT_EQ(message(Play()), "CardAnimPlayCard: You must specify who played card");
    // North is given but the trick is empty, so the run passes the first check and stops at the
    // missing card.
    Play().WhoPlayed = &PlayerAt(PlayerSeatType::North);
    EXPECT_EQ(message(Play()), "CardAnimPlayCard: Player hasn't played card North");
    Collect().WhoCollected = nullptr;
    // An empty map still counts as given, which leaves WhoCollected as the missing input; the
    // reset further down removes the map itself.
    Collect().CollectedCards = HeartsLogic::SeatMap<Card>();
    EXPECT_EQ(message(Collect()), "CardAnimCollectCards: You must specify WhoCollected");
    Collect().WhoCollected = &South();
    Collect().CollectedCards.reset();
    EXPECT_EQ(message(Collect()), "CardAnimCollectCards: You must specify CollectedCards");
    scene.View->RejectTrick->RejectedTricks.reset();
    EXPECT_EQ(message(*scene.View->RejectTrick), "CardAnimRejectTrick: RejectedTricks are null!");
}

// South's own collect is announced once; another seat's trick sounds once per flying card.
TEST_F(PlayAndCollectAnimTest, CollectSoundsAndTheCardsEndInTheWinnersPile) {
    for (PlayerSeatType winner : {PlayerSeatType::South, PlayerSeatType::West}) {
        SCOPED_TRACE(std::string(ToString(winner)));
        const auto trick = TrickOnTable();
        sounds.Clear();
        log_.Take();
        CollectOut(winner, trick);
        if (winner == PlayerSeatType::West) Shot("collect-to-west");
        Run(3);
        if (winner == PlayerSeatType::South)
            EXPECT_EQ(sounds.Played(), std::vector<std::string>{"PlayerCollect"});
        else
            EXPECT_EQ(sounds.Played(), std::vector<std::string>(4, "CardMove"));
        auto* pile = Hand(winner).CollectionAnchor.Get();
        for (const auto& [seat, card] : trick) {
            EXPECT_EQ(TransformOf(card).Parent(), pile) << card.ToString();
            EXPECT_NEAR(TransformOf(card).LocalPosition().x, 0, 1e-4);
        }
        // One such line is expected per card. rfind from position 0 matches only at the start of a
        // message, and each match adds 1.
        int lines = 0;
        for (const auto& entry : log_.Take()) lines += entry.Message.rfind("MSTT: ", 0) == 0;
        EXPECT_EQ(lines, 4);
        EXPECT_FALSE(Collect().CollectedCards.has_value());
    }
}

// A card flies lifted over the others; a later motion that takes it mid-flight (the next deal gathering
// the deck) ends the lift with the flight, or the card would lie over its neighbours in the next hand.
TEST_F(PlayAndCollectAnimTest, AFlightCutShortByALaterMotionLeavesTheCardAtItsLayer) {
    const Engine::Vector3 aside{0, 0, 0};
    const Card played = PlainCard(PlayerSeatType::South);
    Hearts::CardView& playedView = ViewOf(played);
    const int base = playedView.CardLayerOrder();
    Trick().PlayCard(PlayerSeatType::South, played);
    Play().WhoPlayed = &PlayerAt(PlayerSeatType::South);
    Play().StartTask();
    Frame(Step);
    EXPECT_GT(playedView.CardLayerOrder(), base) << "lifted for its flight";
    // The new motion must end the lift within this call, as no frame runs before the next check.
    Hearts::CardAnimHelper::MoveCard(playedView, aside, 0.1f, Engine::Ease::Linear);
    EXPECT_EQ(playedView.CardLayerOrder(), base) << "the play's flight cut short";
    // Well past the 0.1 s motion, to show that the end of neither motion changes the layer again.
    Run(1);
    EXPECT_EQ(playedView.CardLayerOrder(), base);

    const auto trick = TrickOnTable();
    std::vector<std::pair<Card, int>> layers;
    for (const auto& [seat, card] : trick) layers.emplace_back(card, ViewOf(card).CardLayerOrder());
    Collect().WhoCollected = &PlayerAt(PlayerSeatType::West);
    Collect().CollectedCards = trick;
    Collect().StartTask();
    // Stops at the first card whose layer differs from the noted one. A result under 10 s means a
    // lift was seen, not that the 20 s limit ran out.
    ASSERT_LT(RunUntil([&] {
        for (const auto& [card, layer] : layers)
            if (ViewOf(card).CardLayerOrder() != layer) return true;
        return false;
    }), 10) << "lifted in its sweep";
    // All four cards are moved, those not yet lifted included, so no later part of the sweep may
    // leave one of them raised.
    for (const auto& [card, layer] : layers)
        Hearts::CardAnimHelper::MoveCard(ViewOf(card), aside, 0.1f, Engine::Ease::Linear);
    Run(3);
    for (const auto& [card, layer] : layers) EXPECT_EQ(ViewOf(card).CardLayerOrder(), layer) << card.ToString();
}

// Done at 3 delays + the longest flight − 1 s after the first wait; not later than the sweep's start
// means the next update.
TEST_F(PlayAndCollectAnimTest, TheCollectReportsDoneASecondBeforeTheSlowestLanding) {
    struct Case {
        // doneAfter is 3 * between + longestFlight - 1, but not below 0: 0.3 + 0.5 - 1 is -0.2 and
        // gives 0, while 1.2 + 0.8 - 1 gives 1.0.
        float between, longestFlight, doneAfter;
    };
    for (Case c : {Case{0.1f, 0.5f, 0}, Case{0.4f, 0.8f, 1.0f}}) {
        SCOPED_TRACE(c.between);
        const auto trick = TrickOnTable();
        Collect().DelayBetweenCards = c.between;
        // The speed is worked back from the wanted time: a longest way of 8 flown in 0.8 s needs a
        // speed of 10.
        Collect().MotionSpeed = LongestWay(PlayerSeatType::North, trick) / c.longestFlight;
        EXPECT_NEAR(CollectOut(PlayerSeatType::North, trick), c.doneAfter, 3 * Step);
        // Lets the cards land before the next case lays them out again.
        Run(3);
    }
}

// A flight time is the way over the speed: a speed that is not positive is refused once, logged, and the
// table's authored speed flies the cards instead.
TEST_F(PlayAndCollectAnimTest, ACollectSpeedThatIsNotPositiveIsReplacedByTheDefault) {
    // NaN fails every ordered comparison and infinity would make a flight take no time, so a plain
    // test for zero or less would let both through.
    for (float speed : {0.0f, -4.0f, NAN, INFINITY}) {
        SCOPED_TRACE(speed);
        for (bool slow : {false, true}) {
            // Picks which of the two speeds the run reads, so the bad value has to go into the
            // matching field below.
            Hearts::GameAnim::IsSlowMode = slow;
            const auto trick = TrickOnTable();
            (slow ? Collect().SlowMotionSpeed : Collect().MotionSpeed) = speed;
            log_.Take();
            const double took = CollectOut(PlayerSeatType::West, trick);
            EXPECT_LT(took, 5) << "the cards fly at the default speed";
            EXPECT_FLOAT_EQ(Collect().CurrentMotionSpeed(),
                            slow ? Hearts::TableLook::SlowCollectSpeed : Hearts::TableLook::CollectSpeed);
            Run(3);
            for (const auto& [seat, card] : trick)
                EXPECT_EQ(TransformOf(card).Parent(), Hand(PlayerSeatType::West).CollectionAnchor.Get());
            // Counts errors that name the field. "SlowMotionSpeed" contains "MotionSpeed", so in
            // the normal pass a refusal of either field counts, and a total of 1 rules out a
            // second one.
            int refusals = 0;
            for (const auto& entry : log_.Take())
                refusals += entry.Level == Platform::LogLevel::Error &&
                            entry.Message.find(slow ? "SlowMotionSpeed" : "MotionSpeed") != std::string::npos;
            EXPECT_EQ(refusals, 1);
        }
    }
}

}  // namespace
