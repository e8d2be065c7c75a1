#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "RenderedTableFixture.h"
#include "game/View/CardViewDrag.h"

namespace {

using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;

// Hand cards overlap: the press lands on a card's uncovered strip, and a drag up and to the right is over
// the next card by the time it passes the drag threshold. The card pressed is the one that must move.
class DiagonalDrag : public RenderedTableFixture, public ::testing::WithParamInterface<const char*> {
protected:
    DiagonalDrag() {
        device = Platform::DeviceProfile::Load(std::string(HEARTS_ASSETS_DIR) + "/devices", GetParam());
    }

    bool AtRest() { return !Busy() && Hearts::TableTweens::Get()->Count() == 0; }
    // Lets the queue and the flights finish and the hand's layout bring every card to its slot, with no
    // move of the human's meanwhile.
    void Settle() {
        for (int i = 0; i < 2000 && !AtRest(); ++i) Frame(FrameTime);
        for (int i = 0; i < 120; ++i) Frame(FrameTime);
    }
    // Up toward the table and as far to the right as the screen allows.
    Engine::Vector2 UpRightOf(Engine::Vector2 from) {
        const Engine::Vector2 table = TablePixel();
        const float right =
            std::min(from.x + (from.y - table.y) * 0.6f, static_cast<float>(device.ScreenWidth - 2));
        return {right, table.y};
    }
    // Presses the card's strip and drags it diagonally to the table; true when the card was picked up and
    // followed the pointer on the way. The first move, which passes the drag threshold, goes up and right by
    // `strip` + 12 pixels: past the strip, over the next card.
    bool DragDiagonally(Card card, float strip) {
        const Engine::Vector2 from = PixelOf(card), to = UpRightOf(from);
        const auto* drag = ViewOf(card).Owner().GetComponent<Hearts::CardViewDrag>();
        Input().PointerPressed(from);
        Frame(FrameTime);
        const Engine::Vector2 first = from + Engine::Vector2{strip + 12, -(strip + 12)};
        bool followed = true;
        const int steps = 4;
        for (int i = 0; i <= steps; ++i) {
            const Engine::Vector2 at = first + (to - first) * (static_cast<float>(i) / steps);
            Input().PointerMoved(at);
            Frame(FrameTime);
            const Engine::Vector2 shown = Pixel(Engine::Transform::Of(ViewOf(card).Owner()).Position());
            followed = followed && drag && drag->IsDragged() && (shown - at).Length() < 2;
        }
        Input().PointerReleased(to);
        Frame(FrameTime);
        return followed;
    }
    // The uncovered width of a hand card: from its left edge to the next card's.
    float StripOf(const HeartsLogic::Deck& hand, int i) {
        const int next = i + 1 < hand.Count() ? i + 1 : i, at = next - 1;
        return PixelOf(hand[next]).x - PixelOf(hand[at]).x;
    }
};

TEST_P(DiagonalDrag, EveryCardOfAFullHandCanBeDraggedUpAndRightToTheTable) {
    OpenScene();
    // In the pass step all thirteen cards take presses; a card dropped on the table is chosen to pass.
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && AtRest(); }));
    while (South().PassCards().Count() > 0) Game().UnsetPassCard(South(), South().PassCards()[0]);
    Settle();
    ASSERT_EQ(South().Hand().Count(), 13);
    const HeartsLogic::Deck hand = South().Hand();
    for (int i = 0; i < hand.Count(); ++i) {
        const Card card = hand[i];
        ASSERT_TRUE(ViewOf(card).IsSelectable()) << card.ToString();
        EXPECT_TRUE(DragDiagonally(card, StripOf(hand, i))) << card.ToString();
        EXPECT_TRUE(South().PassCards().HasCard(card)) << card.ToString();
        Game().UnsetPassCard(South(), card);
        Settle();
    }

    // In the play step a playable card with a neighbour over its right part is played by the same drag.
    auto coveredPlayable = [&]() -> std::optional<int> {
        const HeartsLogic::Deck& held = South().Hand();
        for (int i = 0; i + 1 < held.Count(); ++i)
            if (Game().IsPlayable(South(), held[i])) return i;
        return std::nullopt;
    };
    ASSERT_TRUE(PlayUntil([&] {
        return !Game().PassStep() && Game().CurrentPlayerSeat() == PlayerSeatType::South &&
               !Game().IsPlayedTurn(South()) && AtRest() && coveredPlayable();
    }));
    Settle();
    const int index = *coveredPlayable();
    const Card played = South().Hand()[index];
    EXPECT_TRUE(DragDiagonally(played, StripOf(South().Hand(), index))) << played.ToString();
    EXPECT_EQ(Game().GetTable().CurrentTrick().GetCard(PlayerSeatType::South), played);
}

INSTANTIATE_TEST_SUITE_P(Devices, DiagonalDrag, ::testing::Values("phone", "tablet"));

}  // namespace
