#include <gtest/gtest.h>

#include <string>

#include "RenderedTableFixture.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/View/GameView.h"

namespace {

using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;

// The round end lays each seat's point cards out in its hand area; all of them must be seen whole, inside
// the part of the screen that no notch or bar covers.
class RoundEndDisplay : public RenderedTableFixture, public ::testing::WithParamInterface<const char*> {
protected:
    RoundEndDisplay() {
        device = Platform::DeviceProfile::Load(std::string(HEARTS_ASSETS_DIR) + "/devices", GetParam());
    }

    bool AtRest() { return !Busy() && Hearts::TableTweens::Get()->Count() == 0; }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FrameTime) Frame(FrameTime);
    }

    // Every collected point card lies with all four corners in the safe area (target pixels, top-left
    // origin; the profile's safe area counts from the bottom).
    void ExpectPointCardsInsideTheSafeArea(const std::string& round) {
        const Platform::ScreenRect& safe = device.SafeArea;
        const float left = safe.X, right = safe.X + safe.Width;
        const float top = device.ScreenHeight - safe.Y - safe.Height, bottom = device.ScreenHeight - safe.Y;
        int shown = 0;
        for (const HeartsLogic::Player& player : Game().Players())
            for (Card card : player.CollectedCards()) {
                if (!card.IsPointCard()) continue;
                const auto corners = ViewOf(card).Renderer->WorldCorners();
                ASSERT_TRUE(corners) << card.ToString();
                for (const Engine::Vector3& corner : *corners) {
                    const Engine::Vector2 at = Pixel(corner);
                    EXPECT_GE(at.x, left - 0.5f)
                        << round << ": " << card.ToString() << " of " << player.ToString();
                    EXPECT_LE(at.x, right + 0.5f)
                        << round << ": " << card.ToString() << " of " << player.ToString();
                    EXPECT_GE(at.y, top - 0.5f)
                        << round << ": " << card.ToString() << " of " << player.ToString();
                    EXPECT_LE(at.y, bottom + 0.5f)
                        << round << ": " << card.ToString() << " of " << player.ToString();
                }
                EXPECT_FALSE(ViewOf(card).IsHidden) << card.ToString();
                ++shown;
            }
        EXPECT_EQ(shown, 14) << round;
    }
};

TEST_P(RoundEndDisplay, EveryShownPointCardLiesWhollyInsideTheSafeArea) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return Game().RoundFinished() && AtRest(); }));
    Run(2);
    ExpectPointCardsInsideTheSafeArea("as played");

    // The longest display a seat can get: all fourteen point cards, as after shooting the moon.
    Hearts::CardAnimEndRound& display = *scene.View->EndRound;
    for (HeartsLogic::Player& taker : Game().Players()) {
        for (HeartsLogic::Player& player : Game().Players()) {
            const HeartsLogic::Deck collected = player.CollectedCards();
            for (Card card : collected)
                if (card.IsPointCard()) player.RemoveFromCollection(card);
        }
        HeartsLogic::Deck points;
        for (Hearts::CardView* view : Hearts::CardViewRegistry::Instance()->GetAll())
            if (view->Data.IsPointCard()) points.Add(view->Data);
        taker.AddToCollection(points);
        display.StartTask();
        Run(display.MotionTime + display.ShowTime + 0.2);
        ASSERT_TRUE(display.IsDone());
        Run(2);
        ExpectPointCardsInsideTheSafeArea("all to " + taker.ToString());
        // The side hands were the ones half off screen.
        if (taker.SeatType() == PlayerSeatType::West || taker.SeatType() == PlayerSeatType::East)
            Shot(std::string("round-end-") + GetParam() + "-" +
                 std::string(HeartsLogic::ToString(taker.SeatType())));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, RoundEndDisplay, ::testing::Values("phone", "tablet"));

}  // namespace
