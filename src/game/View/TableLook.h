#pragma once
// The table scene's data: durations, eases, offsets and colours, in one place. Lengths are in world units
// of a portrait camera whose view is 10 units high (5.625 wide on a 9:16 phone); the hands' spans and
// anchors are fractions of the view so that other screens keep the same arrangement.
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Color.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"

namespace Hearts::TableLook {

// Camera and the stand-in controls' size.
inline constexpr float CameraSize = 5.0f;
inline constexpr Engine::Vector3 CameraPosition{0, 0, -10};
inline constexpr Engine::Vector3 BackgroundOffset{0, 0, 1};  // the background's pictures behind the table
inline constexpr float CardWidthShare =
    1.0f / 4.8f;                                 // of the view's width, as the card views size themselves
inline constexpr float LandscapeCardsPerHeight = 5.5f;  // a landscape card is the view's height over this

// Where the scene makes the 52 views, before the first deal or resume flies them out.
inline constexpr Engine::Vector3 InitialCardPosition{0, 0.3f, -4};
inline constexpr Engine::Vector3 InitialCardStep{0.002f, 0.002f, -0.01f};

// Hands. South and North are rows across the view, West and East columns at its sides with their cards
// turned a quarter. Span: the part of the view's width (rows) or height (columns) the hand may fill.
inline constexpr float SouthSpanMin = 0.03f, SouthSpanMax = 0.97f;
inline constexpr float SouthOffset = 0.25f;  // from the bottom edge (plus cut-out and banner) to the cards
inline constexpr float NorthSpanMin = 0.22f, NorthSpanMax = 0.78f;
inline constexpr float NorthOffset = 0.2f;  // above the top edge before the top cut-out is taken off
inline constexpr float SideSpanMin = 0.36f, SideSpanMax = 0.7f;
inline constexpr float LandscapeSouthSpanMin = 0.25f, LandscapeSouthSpanMax = 0.75f;
inline constexpr float LandscapeNorthSpanMin = 0.35f, LandscapeNorthSpanMax = 0.65f;
// The testers' flipped cards: the opponents' hands pulled into the view so their faces can be read.
inline constexpr float FlippedWestOffset = 0.8f, FlippedEastOffset = -0.8f;
inline constexpr float FlippedNorthOffset = -0.5f;
inline constexpr float LayoutLerpSpeed = 12;  // the layouts' glide toward the slots, × 0.55 units/s
inline constexpr float HandDepth = 0;         // z of the hands' first card; each next lies 0.1 nearer
inline constexpr Engine::Vector3 SouthRotation{0, 0, 0};
inline constexpr Engine::Vector3 WestRotation{0, 0, -90};
inline constexpr Engine::Vector3 NorthRotation{0, 0, 180};
inline constexpr Engine::Vector3 EastRotation{0, 0, 90};
// The lift of the point cards shown in the hands at round end, toward the table's middle.
inline constexpr Engine::Vector2 SouthShowOffset{0, 0.45f};
inline constexpr Engine::Vector2 NorthShowOffset{0, -0.45f};
inline constexpr Engine::Vector2 WestShowOffset{0.45f, 0};
inline constexpr Engine::Vector2 EastShowOffset{-0.45f, 0};

// The trick in the middle: South's and North's spots; West's and East's x follow the hand views.
inline constexpr float TableCentreY = 0.3f;
inline constexpr float TableSouthY = -0.75f;
inline constexpr float TableNorthY = 1.35f;
inline constexpr float TableDepth = -6;  // played cards lie above the hands
inline constexpr float PlaceholderAlpha = 0.35f;
inline constexpr float PlaceholderBehind = 0.5f;  // the human's placeholder lies behind the card played there
// The surface between the hands that takes taps and drops, behind the cards.
inline constexpr float SurfaceDepth = 0.5f;
inline constexpr float SurfaceHeightShare = 0.5f;  // of the view's height, all of its width

// Collected cards gather just off the seat's side of the screen.
inline constexpr float PileOutside = 1.3f;  // beyond the screen's edge
inline constexpr float PileDepth = -1;

// The deck of the deal.
inline constexpr Engine::Vector3 ShufflePosition{0, 0.3f, -8};
inline constexpr Engine::Vector3 StepInDeck{0.004f, 0.004f, -0.02f};

// Durations in seconds (normal / slow).
inline constexpr float GatherTime = 0.35f, SlowGatherTime = 0.7f;
inline constexpr float DeckRestTime = 0.25f, SlowDeckRestTime = 0.5f;
inline constexpr float DealTime = 0.45f, SlowDealTime = 0.9f;
inline constexpr float FirstDealingTime = 0.45f, SlowFirstDealingTime = 0.9f;
inline constexpr float PassTime = 0.5f, SlowPassTime = 1.0f;
inline constexpr float PassLiftedTime = 0.6f, SlowPassLiftedTime = 1.2f;  // received cards stay lifted
inline constexpr float PassSinkTime = 0.25f, SlowPassSinkTime = 0.5f;
inline constexpr float PassLift = 0.3f;
inline constexpr float SelectTime = 0.15f, SlowSelectTime = 0.3f;
inline constexpr float SelectLift = 0.3f;
inline constexpr float LoadTime = 0.3f, SlowLoadTime = 0.6f;
inline constexpr float EndRoundTime = 0.5f, SlowEndRoundTime = 0.5f;
inline constexpr float EndRoundShowTime = 2.0f, SlowEndRoundShowTime = 2.0f;
inline constexpr float DragReturnWindow = 1.0f;  // a dragged card that was not played glides back

// The busy marker on the UI canvas (reference pixels from the centre), shown during the round-end display.
inline constexpr Engine::Ui::Vec2 BusyMarkerPosition{0, -260};
inline constexpr float BusyMarkerSize = 56;
inline constexpr float BusyMarkerRadius = BusyMarkerSize / 4;

// Draw orders: the background and the table surface under the cards, and within the cards' layer.
inline constexpr int BackgroundLayer = -10;
inline constexpr int TableSurfaceLayer = -5;
inline constexpr int DraggedCardLayer = 100;

// Colours.
inline constexpr Engine::Color GrayedColor{0.62f, 0.62f, 0.62f, 1};
inline constexpr Engine::Color NormalColor{1, 1, 1, 1};
inline constexpr Engine::Color ClearColor{0.07f, 0.3f, 0.16f, 1};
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

// A trick on the table: the play, the sweep to the winner's pile and the undo (times normal / slow).
inline constexpr float PlayRotationTime = 0.4f,
                       SlowPlayRotationTime = 0.8f;  // a computer card's tilt and back
inline constexpr float PlayMotionTime = 0.3f, SlowPlayMotionTime = 0.6f;
inline constexpr float PlayNormalDelay = 0.15f, SlowPlayNormalDelay = 0.3f;   // on the table after landing
inline constexpr float PlaySpecialDelay = 0.8f, SlowPlaySpecialDelay = 1.2f;  // the queen, the jack
inline constexpr float PlayReturnSelectedTime = 0.2f;     // the human's lifted card sinks back
inline constexpr float PlayTimeTillRotates = 2;           // the tilt takes half the turn
inline constexpr float PlayAngleY = 60, PlayAngleZ = 12;  // degrees at the middle of the flip
inline constexpr Engine::Ease PlayEase = Engine::Ease::OutQuad;
inline constexpr float CollectDelay = 0.5f, SlowCollectDelay = 1.0f;  // the finished trick stays visible
inline constexpr float CollectSpeed = 14, SlowCollectSpeed = 7;       // world units per second
inline constexpr float CollectBetweenCards = 0.08f, SlowCollectBetweenCards = 0.16f;
inline constexpr float UndoMotionTime = 0.3f, SlowUndoMotionTime = 0.6f;
inline constexpr float UndoDelayOnTable = 0.4f, SlowUndoDelayOnTable = 0.8f;
inline constexpr float UndoRotationTime = 0.25f, SlowUndoRotationTime = 0.5f;

}  // namespace Hearts::TableLook
