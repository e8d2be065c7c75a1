/*
 * Checks the score plates beside the four seats, from the small motions of their parts up to their
 * behaviour in a played game. The first group starts from an open scene and either feeds scores to
 * the view by hand, plays on until a condition holds, or drives a single animation. The second
 * group runs once per device and steps the round-end and shuffle tasks directly, measuring how far
 * the plates' bodies have moved. Animations advance with frames, so the checks depend on the time
 * run before them.
 */
#include <cmath>

#include "PanelsFixture.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/Animation/CardAnimShuffle.h"
#include "game/View/GameView.h"
#include "screens/panels/UiPlayerBadge.h"

namespace {

using HeartsLogic::BadgeType;
using HeartsLogic::PlayerSeatType;
using Hearts::UiPlayerBadge;

class PlayerBadgeTest : public PanelsFixture {
protected:
    PlayerBadgeTest() { OpenPanels(); }
    // The seat's enum value is the index, so the plates must be stored in seat order.
    UiPlayerBadge& Plate(PlayerSeatType seat) { return *parts.Badges[static_cast<size_t>(seat)]; }
    static bool IconShown(const UiPlayerBadge& plate, BadgeType badge) {
        return plate.GetBadgeIcon(badge)->Icon->Owner().ActiveSelf();
    }
    // Looks at the first heart alone, since the hearts are switched on and off together. They go
    // off when the motion ends, so this must be asked before MotionTime has passed.
    static bool Bursting(const UiPlayerBadge& plate) {
        return plate.HeartAnim->FlyingHearts.front()->Owner().ActiveSelf();
    }
};

TEST_F(PlayerBadgeTest, FourFlyingHeartsStartOnTheCircleAndMeetInTheMiddle) {
    Settle();
    auto& anim = *Plate(PlayerSeatType::North).HeartAnim.Get();
    anim.FlyingHearts.resize(4);
    // The plate was built with more; a fresh creation caches the four kept.
    auto& burst = World().CreateObject("Burst", &anim.Owner(), false);
    // The object was created inactive, which leaves time to fill in the hearts, radius and score
    // before SetActive(true) starts the component. Started earlier, it would cache an empty list.
    auto& four = burst.AddComponent<Hearts::UiPlayerBadgeHeartAnim>();
    four.FlyingHearts = anim.FlyingHearts;
    four.Radius = 100;
    four.Score = anim.Score;
    burst.SetActive(true);
    four.Play(7);
    // Heart i starts at the angle 360 * i / 4 on the circle and is turned by the same angle. Heart
    // 1 is at 90 degrees: 100 * cos 90 = 0 and 100 * sin 90 = 100.
    const struct {
        float x, y, degrees;
    } starts[] = {{100, 0, 0}, {0, 100, 90}, {-100, 0, 180}, {0, -100, 270}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& heart = *four.FlyingHearts[i].Get();
        EXPECT_TRUE(heart.Owner().ActiveSelf());
        EXPECT_NEAR(heart.AnchoredPosition().x, starts[i].x, 1e-3);
        EXPECT_NEAR(heart.AnchoredPosition().y, starts[i].y, 1e-3);
        EXPECT_NEAR(heart.RotationZ(), starts[i].degrees, 1e-3);
    }
    EXPECT_EQ(four.Score->GetText(), "7");
    // The extra 0.1 s covers the frame in which the motion ends, as time advances in whole frames.
    Wait(four.MotionTime + 0.1);
    for (const auto& heart : four.FlyingHearts) {
        EXPECT_NEAR(heart->AnchoredPosition().x, 0, 1e-3);
        EXPECT_NEAR(heart->AnchoredPosition().y, 0, 1e-3);
        EXPECT_NEAR(heart->RotationZ(), 0, 1e-3);
        EXPECT_FALSE(heart->Owner().ActiveSelf());
    }
}

TEST_F(PlayerBadgeTest, ScoreChangesLightTheBadgesAndBurstOnlyWhereThePointsChanged) {
    Settle();
    for (auto* plate : parts.Badges) {
        EXPECT_EQ(plate->Scores->GetText(), "0");
        for (auto badge : {BadgeType::QueenOfSpades, BadgeType::JackOfDiamonds, BadgeType::ShootTheMoon})
            EXPECT_FALSE(IconShown(*plate, badge));
    }
    // West goes from 0 to 13 points and gains a badge, while East gains a badge with its points
    // left at 0. That separates the burst's condition from the badge's.
    HeartsLogic::RoundScore previous, current;
    current.GetScoreData(PlayerSeatType::West).Round = 13;
    current.GetScoreData(PlayerSeatType::West).QueenOfSpades = true;
    current.GetScoreData(PlayerSeatType::East).JackOfDiamonds = true;
    scene.View->OnUpdateScore(previous, current);
    Settle();
    EXPECT_TRUE(IconShown(Plate(PlayerSeatType::West), BadgeType::QueenOfSpades));
    EXPECT_TRUE(IconShown(Plate(PlayerSeatType::East), BadgeType::JackOfDiamonds));
    EXPECT_FALSE(IconShown(Plate(PlayerSeatType::South), BadgeType::QueenOfSpades));
    EXPECT_TRUE(Bursting(Plate(PlayerSeatType::West)));
    EXPECT_FALSE(Bursting(Plate(PlayerSeatType::East))) << "a badge alone is no change of points";
    EXPECT_FALSE(Bursting(Plate(PlayerSeatType::South)));
    // The same two scores in reverse order act as a step back, so the badges have to go out as
    // well as come on.
    scene.View->OnUpdateScore(current, previous);
    Settle();
    EXPECT_FALSE(IconShown(Plate(PlayerSeatType::West), BadgeType::QueenOfSpades));
    EXPECT_FALSE(IconShown(Plate(PlayerSeatType::East), BadgeType::JackOfDiamonds));
}

TEST_F(PlayerBadgeTest, PlatesFollowTheGameAndTheRoundStartClearsThem) {
    // Looks for a round score above 0; a negative one does not count as points here.
    const auto anyPoints = [&] {
        for (const auto& player : Game().Players())
            if (Game().Score().GetScoreData(player).Round > 0) return true;
        return false;
    };
    // Waiting for the queue to be idle as well makes sure the trick's animations have passed their
    // points on to the plates before the texts are compared.
    ASSERT_TRUE(PlayUntil([&] { return anyPoints() && !Game().RoundFinished() && !Busy(); }));
    Wait(1);
    for (PlayerSeatType seat : {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East})
        EXPECT_EQ(Plate(seat).Scores->GetText(), std::to_string(Game().Score().GetScoreData(seat).Round));
    EXPECT_EQ(Plate(PlayerSeatType::West).Name->GetText(),
              Hearts::GameData::Instance()->State->GetPlayerName(PlayerSeatType::West).value_or(""));
    // Fixed before playing on, because the round index changes underneath. The condition then
    // holds in the next round, once its opening animations are done and before it finishes.
    const int next = Game().GetRoundIndex() + 1;
    ASSERT_TRUE(PlayUntil([&] { return Game().GetRoundIndex() == next && !Game().RoundFinished() && !Busy(); }));
    for (auto* plate : parts.Badges) {
        EXPECT_EQ(plate->Scores->GetText(), "0");
        for (auto badge : {BadgeType::QueenOfSpades, BadgeType::JackOfDiamonds, BadgeType::ShootTheMoon})
            EXPECT_FALSE(IconShown(*plate, badge));
    }
}

TEST_F(PlayerBadgeTest, TheIconPopsOnItsTestSwitchAndAnUnknownBadgeFails) {
    auto& plate = Plate(PlayerSeatType::South);
    auto& icon = *plate.GetBadgeIcon(BadgeType::ShootTheMoon);
    // The badge is hidden until earned, so its object is switched on by hand to make the pop
    // visible.
    icon.Icon->Owner().SetActive(true);
    // The switch works once: the next frame starts the pop and clears the flag. The icon begins
    // enlarged, still above 1.5 after one frame, and shrinks to 1 within AnimTime.
    icon.Test = true;
    Frame(FrameTime);
    EXPECT_FALSE(icon.Test);
    EXPECT_GT(icon.Icon->LocalScale().x, 1.5f);
    Wait(icon.AnimTime + 0.1);
    EXPECT_NEAR(icon.Icon->LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(icon.Icon->Owner().GetComponent<Engine::Ui::Image>()->Alpha(), 1, 1e-3);
    // A value without an icon is handled in two ways: the lookup answers null, while switching
    // such a badge on or off throws.
    const auto unknown = static_cast<BadgeType>(7);
    EXPECT_EQ(plate.GetBadgeIcon(unknown), nullptr);
    EXPECT_THROW(plate.ActivateBadge(unknown), std::invalid_argument);
    EXPECT_THROW(plate.DeactivateBadge(unknown), std::invalid_argument);
}

// The round-end display slides the plates' bodies to their show places over its motion time, and the
// next deal's gather brings them back over its own; in either layout, only the plates of the screen's.
class PlateSlideTest : public PanelsFixture, public ::testing::WithParamInterface<const char*> {
protected:
    PlateSlideTest() {
        // The device must be chosen before OpenPanels, since the scene's layout follows from it.
        device = Platform::DeviceProfile::Load(std::string(HEARTS_ASSETS_DIR) + "/devices", GetParam());
        OpenPanels();
        Settle();
    }
    // Unlike the fixture's Wait, this allows for rounding in the summed frame times, so a span of
    // whole frames does not get one more. The halfway checks need that precision.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FrameTime) Frame(FrameTime);
    }
    static Engine::Ui::Vec2 Body(const UiPlayerBadge& plate) { return plate.Background->AnchoredPosition(); }
    // `share` of the way out, give or take one frame of a slide lasting `time`.
    void ExpectBodies(float share, const char* when, double time = 1) {
        for (const UiPlayerBadge* plate : parts.Badges) {
            const Engine::Ui::Vec2 at = Body(*plate), show = plate->BackgroundOffsetToShowCollection;
            const float slack = 0.1f + static_cast<float>((std::abs(show.x) + std::abs(show.y)) * FrameTime / time);
            EXPECT_NEAR(at.x, show.x * share, slack) << when << ", seat " << static_cast<int>(plate->SeatType);
            EXPECT_NEAR(at.y, show.y * share, slack) << when << ", seat " << static_cast<int>(plate->SeatType);
        }
    }
};

TEST_P(PlateSlideTest, TheRoundEndSlidesTheBodiesAsideAndTheNextGatherBringsThemBack) {
    const bool landscape = device.ScreenWidth > device.ScreenHeight;
    auto& display = *scene.View->EndRound;
    auto& shuffle = *scene.View->Shuffle;
    EXPECT_EQ((landscape ? display.LandscapetBadges : display.PortraitBadges).size(), 4u);
    EXPECT_EQ((landscape ? shuffle.LandscapetBadges : shuffle.PortraitBadges).size(), 4u);
    for (const UiPlayerBadge* plate : parts.Badges) {
        const auto show = plate->BackgroundOffsetToShowCollection;
        // An offset near zero would let the position checks pass without any movement, so each
        // plate must have a real distance to go.
        EXPECT_GT(std::abs(show.x) + std::abs(show.y), 10) << "every plate makes room";
        // The badge marks ride on the body.
        EXPECT_EQ(plate->IconQueenOfSpades->Owner().Parent(), &plate->Background->Owner());
    }
    ExpectBodies(0, "dealt");

    display.StartTask();
    Run(display.MotionTime / 2);
    ExpectBodies(0.5f, "half way out", display.MotionTime);
    // One frame more than the second half, so the slide has reached its end whatever the rounding.
    Run(display.MotionTime / 2 + FrameTime);
    ExpectBodies(1, "out");
    // The display ends with the bodies still out. Bringing them back is left to the shuffle, which
    // therefore has to run after it.
    Run(display.ShowTime);
    ASSERT_TRUE(display.IsDone());
    ExpectBodies(1, "after the display");

    shuffle.StartTask();
    Run(shuffle.MotionBeginTime / 2);
    ExpectBodies(0.5f, "half way back", shuffle.MotionBeginTime);
    Run(shuffle.MotionBeginTime / 2 + FrameTime);
    ExpectBodies(0, "gathered");
    Settle();

    // Plates listed for the other layout only stay where they are.
    auto& lists = landscape ? display.LandscapetBadges : display.PortraitBadges;
    auto& other = landscape ? display.PortraitBadges : display.LandscapetBadges;
    // Both names refer to the display's own lists, so this changes what the task will use. A
    // moved-from list has no guaranteed content, hence the explicit clear.
    other = std::move(lists);
    lists.clear();
    display.StartTask();
    // Long enough for a complete slide, so a body that had wrongly started would be far from 0 by
    // now.
    Run(display.MotionTime + display.ShowTime + FrameTime);
    ASSERT_TRUE(display.IsDone());
    ExpectBodies(0, "other layout's plates");
}

INSTANTIATE_TEST_SUITE_P(Devices, PlateSlideTest, ::testing::Values("phone", "tablet"));

}  // namespace
