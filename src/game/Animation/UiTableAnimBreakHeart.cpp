/*
 * Runs the heart overlay as a chain of tweens on the scene's shared tweener. Build makes the
 * pieces and takes timings and eases from TableLook. OnScaleTime settles the durations that the
 * phases read, so it has to run before OnStartAnimation. From there Break, Pause, Fall and End
 * follow one another through completion callbacks and one delayed call. Listeners hear true at the
 * start and false at the end.
 */
#include "game/Animation/UiTableAnimBreakHeart.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/Animation/TableOverlayArt.h"
#include "game/Animation/TableTweens.h"
#include "game/Events/IAnimationBreakHeartsShow.h"
#include "game/View/TableLook.h"

namespace Hearts {

namespace L = TableLook;
using Engine::Ui::RectTransform;

namespace {

// Puts `rect`'s pivot where the marker's is, with the marker's turn (both under unturned parents).
void PlaceAt(RectTransform& rect, const RectTransform& marker) {
    // Both pivots are measured in canvas space and only their difference is added, so the two
    // rectangles need not share an anchor. With the marker at (30, 10) and the pivot at (10, 0),
    // the rectangle shifts by (20, 10).
    const Engine::Ui::Vec2 delta = marker.LocalToCanvas({0, 0}) - rect.LocalToCanvas({0, 0});
    rect.SetAnchoredPosition(rect.AnchoredPosition() + delta);
    rect.SetRotationZ(marker.RotationZ());
}

// The marker's turn as a positive angle, reached from `from` the short way round.
float TurnTarget(float from, float markerDegrees) {
    // fmod keeps the sign of its input, so 360 is added and the remainder taken again: -20 stays
    // -20, then becomes 340.
    const float positive = std::fmod(std::fmod(markerDegrees, 360.0f) + 360.0f, 360.0f);
    // The difference is brought within half a circle. From 0 to 340 it is 340, which becomes -20;
    // from 350 to 10 it is -340, which becomes 20, so the result is 370 and may lie outside 0 to
    // 360.
    float delta = std::fmod(positive - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta;
}

}  // namespace

void UiTableAnimBreakHeart::Build(Engine::GameObject& canvasRoot) {
    MotionUpTime = L::HeartUpTime, SlowMotionUpTime = L::SlowHeartUpTime;
    MotionBreakTime = L::HeartBreakTime, SlowMotionBreakTime = L::SlowHeartBreakTime;
    MotionDownDelay = L::HeartDownDelay, SlowMotionDownDelay = L::SlowHeartDownDelay;
    MotionDownTime = L::HeartDownTime, SlowMotionDownTime = L::SlowHeartDownTime;
    MotionUpEase = L::HeartUpEase, MotionBreakEase = L::HeartBreakEase, MotionDownEase = L::HeartDownEase;
    InitialAlpha = L::HeartInitialAlpha;

    ContentCanvasGroup = &TableOverlayArt::Content(canvasRoot, "BreakHeart");
    Content = &ContentCanvasGroup->Owner();
    HeartInitPos = &TableOverlayArt::Marker(*Content, "HeartInitPos", L::HeartRiseFrom);
    HeartEndPos = &TableOverlayArt::Marker(*Content, "HeartEndPos", L::HeartRiseTo);
    // Both halves start from the point where the whole heart stops, so swapping the pictures in
    // Break causes no jump.
    LeftHeartInitialPos = &TableOverlayArt::Marker(*Content, "LeftHeartInitialPos", L::HeartRiseTo);
    RightHeartInitialPos = &TableOverlayArt::Marker(*Content, "RightHeartInitialPos", L::HeartRiseTo);
    LeftHeartEndPos = &TableOverlayArt::Marker(*Content, "LeftHeartEndPos",
                                               {-L::HeartHalvesApart, L::HeartRiseTo.y - L::HeartHalvesDrop},
                                               L::HeartHalvesTurn);
    RightHeartEndPos = &TableOverlayArt::Marker(*Content, "RightHeartEndPos",
                                                {L::HeartHalvesApart, L::HeartRiseTo.y - L::HeartHalvesDrop},
                                                -L::HeartHalvesTurn);
    Heart = &TableOverlayArt::Picture(*Content, "Heart", {L::HeartSize, L::HeartSize});
    LeftHeart = &TableOverlayArt::Picture(*Content, "HeartLeft", {L::HeartSize, L::HeartSize});
    RightHeart = &TableOverlayArt::Picture(*Content, "HeartRight", {L::HeartSize, L::HeartSize});
}

void UiTableAnimBreakHeart::OnScaleTime() {
    currentMotionUpTime = Pick(MotionUpTime, SlowMotionUpTime);
    currentMotionBreakTime = Pick(MotionBreakTime, SlowMotionBreakTime);
    currentMotionDownDelay = Pick(MotionDownDelay, SlowMotionDownDelay);
    currentMotionDownTime = Pick(MotionDownTime, SlowMotionDownTime);
}

void UiTableAnimBreakHeart::OnStartAnimation() {
    auto* tweens = TableTweens::Instance();
    // With no tweener or a missing piece the task finishes at once and announces nothing, so
    // whoever waits for it is not held up.
    if (!tweens || !Content || !ContentCanvasGroup || !Heart || !LeftHeart || !RightHeart) {
        FinishAnimation();
        return;
    }
    auto& tweener = tweens->Tweens();
    Content->SetActive(true);
    ContentCanvasGroup->SetAlpha(InitialAlpha);
    tweener.Alpha(*ContentCanvasGroup, 1, currentMotionUpTime).SetEase(MotionUpEase);
    // End deactivates only Content, so after an earlier run the halves are still active and the
    // heart is not; each run sets all three again.
    Heart->Owner().SetActive(true);
    LeftHeart->Owner().SetActive(false);
    RightHeart->Owner().SetActive(false);
    Heart->SetAnchoredPosition(HeartInitPos->AnchoredPosition());
    tweener.MoveAnchored(*Heart, HeartEndPos->AnchoredPosition(), currentMotionUpTime)
        .SetEase(MotionUpEase)
        .OnComplete([this] { Break(); });
    TableOverlayArt::Announce(&IAnimationBreakHeartsShow::OnAnimationBreakHeartsShow, true);
}

void UiTableAnimBreakHeart::Break() {
    PlaySound(UiToolkit::AudioTag::HeartsBroken);
    auto& tweener = TableTweens::Instance()->Tweens();
    Heart->Owner().SetActive(false);
    LeftHeart->Owner().SetActive(true);
    RightHeart->Owner().SetActive(true);
    // An earlier run leaves the halves below the screen and turned. The initial markers have no
    // turn, so this resets both position and angle.
    PlaceAt(*LeftHeart, *LeftHeartInitialPos);
    PlaceAt(*RightHeart, *RightHeartInitialPos);
    for (auto [half, end] :
         {std::pair{LeftHeart, LeftHeartEndPos}, std::pair{RightHeart, RightHeartEndPos}}) {
        tweener.MoveAnchored(*half, end->AnchoredPosition(), currentMotionBreakTime).SetEase(MotionBreakEase);
        auto turn =
            tweener.RotateZ(*half, TurnTarget(half->RotationZ(), end->RotationZ()), currentMotionBreakTime);
        turn.SetEase(MotionBreakEase);
        // Four tweens of equal length run here, but just one may carry the callback, or the next
        // phase would start more than once.
        if (half == RightHeart) turn.OnComplete([this] { Pause(); });
    }
}

void UiTableAnimBreakHeart::Pause() {
    After(currentMotionDownDelay, [this] { Fall(); });
}

void UiTableAnimBreakHeart::Fall() {
    auto& tweener = TableTweens::Instance()->Tweens();
    tweener.Alpha(*ContentCanvasGroup, 0, currentMotionDownTime);
    const float contentHeight = Content->GetComponent<RectTransform>()->Height();
    for (RectTransform* half : {LeftHeart, RightHeart}) {
        // The target lies a full content height plus the half's own height below the anchor. With
        // a content height of 1000 and a half 200 high it is -1200, well past the bottom edge at
        // -500. Only y moves, so the halves stay apart.
        auto fall = tweener.MoveAnchoredY(*half, -contentHeight - half->Height(), currentMotionDownTime);
        fall.SetEase(MotionDownEase);
        if (half == RightHeart) fall.OnComplete([this] { End(); });
    }
}

void UiTableAnimBreakHeart::End() {
    // The task is finished first; the overlay is then hidden, and only after that do listeners
    // hear that the table is clear.
    FinishAnimation();
    Content->SetActive(false);
    TableOverlayArt::Announce(&IAnimationBreakHeartsShow::OnAnimationBreakHeartsShow, false);
}

}  // namespace Hearts
