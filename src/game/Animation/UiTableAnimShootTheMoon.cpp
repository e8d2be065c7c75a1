/*
 * Slides two pictures across the table in three phases on the shared tweener: in from opposite
 * sides, past each other, and out. Build takes sizes, timings and eases from TableLook, and
 * OnScaleTime must pick the durations before OnStartAnimation uses them. Both pictures move for
 * the same time in each phase, so one completion callback, on the wolf's move, is enough to start
 * the next.
 */
#include "game/Animation/UiTableAnimShootTheMoon.h"

#include "engine/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/Animation/TableOverlayArt.h"
#include "game/Animation/TableTweens.h"
#include "game/Events/IAnimationShootTheMoonShow.h"
#include "game/View/TableLook.h"

namespace Hearts {

namespace L = TableLook;
using Engine::Ui::RectTransform;

void UiTableAnimShootTheMoon::Build(Engine::GameObject& canvasRoot) {
    MotionBeginTime = L::MoonBeginTime, SlowMotionBeginTime = L::SlowMoonBeginTime;
    MotionCenterTime = L::MoonCenterTime, SlowMotionCenterTime = L::SlowMoonCenterTime;
    MotionFinishTime = L::MoonFinishTime, SlowMotionFinishTime = L::SlowMoonFinishTime;
    MotionBeginEase = L::MoonBeginEase, MotionCenterEase = L::MoonCenterEase,
    MotionFinishEase = L::MoonFinishEase;
    CenterSize = L::MoonCenterSize;
    ContentCanvasGroup = &TableOverlayArt::Content(canvasRoot, "ShootTheMoon");
    Content = &ContentCanvasGroup->Owner();
    Moon = &TableOverlayArt::Picture(*Content, "Moon", {L::MoonSize, L::MoonSize});
    Wolf = &TableOverlayArt::Picture(*Content, "Wolf", {L::MoonSize, L::MoonSize});
}

void UiTableAnimShootTheMoon::OnScaleTime() {
    currentMotionBeginTime = Pick(MotionBeginTime, SlowMotionBeginTime);
    currentMotionCenterTime = Pick(MotionCenterTime, SlowMotionCenterTime);
    currentMotionFinishTime = Pick(MotionFinishTime, SlowMotionFinishTime);
}

float UiTableAnimShootTheMoon::Outside(int side, const RectTransform& picture) const {
    const float width = Content->GetComponent<RectTransform>()->Width();
    // Positions count from the centre, so half of each width puts the picture's inner edge on the
    // content's edge. With a content width of 1000 and a picture 200 wide, side 1 gives 600 and
    // side -1 gives -600.
    return static_cast<float>(side) * (width / 2 + picture.Width() / 2);
}

void UiTableAnimShootTheMoon::OnStartAnimation() {
    auto* tweens = TableTweens::Instance();
    // Finishing here keeps a waiting queue moving when something was not built; no show or hide
    // event is sent.
    if (!tweens || !Content || !ContentCanvasGroup || !Moon || !Wolf) {
        FinishAnimation();
        return;
    }
    auto& tweener = tweens->Tweens();
    Content->SetActive(true);
    ContentCanvasGroup->SetAlpha(0);
    tweener.Alpha(*ContentCanvasGroup, 1, currentMotionBeginTime).SetEase(MotionBeginEase);
    // An earlier run ends with the pictures on swapped sides, so each start puts them back.
    Moon->SetAnchoredPosition({Outside(-1, *Moon), 0});
    Wolf->SetAnchoredPosition({Outside(1, *Wolf), 0});
    tweener.MoveAnchored(*Moon, {-CenterSize / 2, 0}, currentMotionBeginTime).SetEase(MotionBeginEase);
    tweener.MoveAnchored(*Wolf, {CenterSize / 2, 0}, currentMotionBeginTime)
        .SetEase(MotionBeginEase)
        .OnComplete([this] { Cross(); });
    TableOverlayArt::Announce(&IAnimationShootTheMoonShow::OnAnimationShootTheMoonShow, true);
}

void UiTableAnimShootTheMoon::Cross() {
    PlaySound(UiToolkit::AudioTag::ShootTheMoon);
    auto& tweener = TableTweens::Instance()->Tweens();
    // The two trade places about the centre: with CenterSize 100 the moon goes from -50 to 50 and
    // the wolf from 50 to -50.
    tweener.MoveAnchored(*Moon, {CenterSize / 2, 0}, currentMotionCenterTime).SetEase(MotionCenterEase);
    tweener.MoveAnchored(*Wolf, {-CenterSize / 2, 0}, currentMotionCenterTime)
        .SetEase(MotionCenterEase)
        .OnComplete([this] { Leave(); });
}

void UiTableAnimShootTheMoon::Leave() {
    auto& tweener = TableTweens::Instance()->Tweens();
    tweener.Alpha(*ContentCanvasGroup, 0, currentMotionFinishTime).SetEase(MotionFinishEase);
    // Each picture keeps its direction. The width is read again here, so a content resized since
    // the start still gives a target just outside its edge.
    tweener.MoveAnchored(*Moon, {Outside(1, *Moon), 0}, currentMotionFinishTime).SetEase(MotionFinishEase);
    tweener.MoveAnchored(*Wolf, {Outside(-1, *Wolf), 0}, currentMotionFinishTime)
        .SetEase(MotionFinishEase)
        .OnComplete([this] { End(); });
}

void UiTableAnimShootTheMoon::End() {
    // Same order as the heart overlay: finish, hide, then announce false.
    FinishAnimation();
    Content->SetActive(false);
    TableOverlayArt::Announce(&IAnimationShootTheMoonShow::OnAnimationShootTheMoonShow, false);
}

}  // namespace Hearts
