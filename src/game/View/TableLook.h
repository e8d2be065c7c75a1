#pragma once
// The table scene's data: durations, eases, offsets and colours, in one place. Lengths are in world units
// of a camera whose view is 10 units high; x offsets are fractions of the view's half width so that a
// wider or narrower phone keeps the same arrangement.
#include "engine/Render/Color.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"

namespace Hearts::TableLook {

// Camera and cards.
inline constexpr float CameraSize = 5.0f;
inline constexpr float CardWidthShare = 1.0f / 4.8f;  // of the view's width, South's own cards
inline constexpr float OpponentCardScale = 0.62f;     // of South's card size
inline constexpr float PileCardScale = 0.45f;

// Seats.
inline constexpr float SouthHandBottomMargin = 0.35f;  // below South's cards, above the screen's edge
inline constexpr float SouthHandSideMargin = 0.12f;
inline constexpr float SouthMaxStep = 0.9f;   // of a card width
inline constexpr float OpponentStep = 0.22f;  // of a card width
inline constexpr float NorthHandTop = 0.75f;  // from the top of the safe area to the hand's centre
inline constexpr float SideHandInset = 0.5f;  // from the screen's side to the centre of a side hand
inline constexpr float SideHandY = 0.9f;
inline constexpr float SelectedLift = 0.3f;      // of a card height
inline constexpr float UndoButtonInset = 0.55f;  // from the top-left corner of the safe area

// The trick in the middle.
inline constexpr float TableCentreY = 0.3f;
inline constexpr float TableSouthY = -0.75f;
inline constexpr float TableNorthY = 0.95f;
inline constexpr float TableSideX = 0.42f;    // of the half width
inline constexpr float TableSideTilt = 8.0f;  // degrees

// Collected cards gather just off the seat's side of the screen; point cards come back at round end.
inline constexpr float PileOutside = 1.2f;  // beyond the screen's edge
inline constexpr float EndRoundShowScale = 0.55f;
inline constexpr float EndRoundShowStep = 0.3f;  // of a card width

// Durations in seconds (normal / slow).
inline constexpr float GatherTime = 0.35f, SlowGatherTime = 0.7f;
inline constexpr float DealTime = 0.45f, SlowDealTime = 0.9f;
inline constexpr float DealStagger = 0.03f, SlowDealStagger = 0.06f;
inline constexpr float PassTime = 0.5f, SlowPassTime = 1.0f;
inline constexpr float SelectTime = 0.15f, SlowSelectTime = 0.3f;
inline constexpr float PlayTime = 0.35f, SlowPlayTime = 0.7f;
inline constexpr float CollectDelay = 0.6f, SlowCollectDelay = 1.2f;
inline constexpr float CollectTime = 0.4f, SlowCollectTime = 0.8f;
inline constexpr float CollectStagger = 0.05f, SlowCollectStagger = 0.1f;
inline constexpr float UndoTime = 0.4f, SlowUndoTime = 0.8f;
inline constexpr float LoadTime = 0.3f, SlowLoadTime = 0.6f;
inline constexpr float EndRoundTime = 0.5f, SlowEndRoundTime = 0.5f;
inline constexpr float EndRoundShowTime = 2.0f, SlowEndRoundShowTime = 2.0f;
inline constexpr float TurnTime = 0.12f, SlowTurnTime = 0.25f;

// Colours.
inline constexpr Engine::Color GrayedColor{0.62f, 0.62f, 0.62f, 1};
inline constexpr Engine::Color NormalColor{1, 1, 1, 1};
inline constexpr Engine::Color ClearColor{0.07f, 0.3f, 0.16f, 1};
inline constexpr Engine::Color ContinueColor{1, 0.85f, 0.2f, 0.85f};
inline constexpr Engine::Color UndoColor{0.55f, 0.8f, 1, 0.9f};

// Table overlays on the UI canvas, in canvas units of a 1080-wide (portrait) or 1920-high (landscape)
// reference screen; times in seconds (normal / slow).
inline constexpr float OverlayReferenceWidth = 1080, OverlayReferenceHeight = 1920;
inline constexpr int OverlayCanvasOrder = 10;
inline constexpr float OverlayPicturePixels = 512;  // the baked pictures' size
inline constexpr Engine::Ui::Color OverlayDimColor{0, 0, 0, 0.35f};
// Broken heart: rises from below the centre, breaks, the halves drift apart and turn, then fall away.
inline constexpr float HeartUpTime = 0.45f, SlowHeartUpTime = 0.9f;
inline constexpr float HeartBreakTime = 0.45f, SlowHeartBreakTime = 0.9f;
inline constexpr float HeartDownDelay = 0.35f, SlowHeartDownDelay = 0.7f;
inline constexpr float HeartDownTime = 0.55f, SlowHeartDownTime = 1.1f;
inline constexpr Engine::Ease HeartUpEase = Engine::Ease::OutBack;
inline constexpr Engine::Ease HeartBreakEase = Engine::Ease::OutQuad;
inline constexpr Engine::Ease HeartDownEase = Engine::Ease::InQuad;
inline constexpr float HeartInitialAlpha = 0.2f;
inline constexpr float HeartSize = 440;
inline constexpr Engine::Ui::Vec2 HeartRiseFrom{0, -520}, HeartRiseTo{0, 140};
inline constexpr float HeartHalvesApart = 120;  // each half's x from the centre after the break
inline constexpr float HeartHalvesDrop = 40;
inline constexpr float HeartHalvesTurn = 22;  // degrees, the left half counter-clockwise
// Shoot the moon: the moon from the left, the wolf from the right, passing in the middle.
inline constexpr float MoonBeginTime = 0.55f, SlowMoonBeginTime = 1.1f;
inline constexpr float MoonCenterTime = 0.9f, SlowMoonCenterTime = 1.8f;
inline constexpr float MoonFinishTime = 0.55f, SlowMoonFinishTime = 1.1f;
inline constexpr Engine::Ease MoonBeginEase = Engine::Ease::OutCubic;
inline constexpr Engine::Ease MoonCenterEase = Engine::Ease::InOutSine;
inline constexpr Engine::Ease MoonFinishEase = Engine::Ease::InCubic;
inline constexpr float MoonSize = 400;
inline constexpr float MoonCenterSize = 300;

}  // namespace Hearts::TableLook
