#pragma once
// The table panels' data: sizes, offsets, colours and type sizes, in canvas units of the 1080 × 1920
// reference screen the panels' canvas scales from (origin of each offset: the anchor it is given with).
#include "engine/Ui/Color.h"
#include "engine/Ui/Padding.h"
#include "engine/Ui/Vec2.h"
#include "game/View/TableLook.h"

namespace Hearts::PanelsLook {

// Over the table's overlays, under nothing of the table.
inline constexpr int CanvasOrder = TableLook::OverlayCanvasOrder + 10;

// Type and buttons shared by the panels.
inline constexpr float TitleSize = 54, BodySize = 40, ButtonTextSize = 46;
inline constexpr float ButtonHeight = 130;
inline constexpr float ButtonGap = 40;     // between the buttons of a row
inline constexpr float ButtonBottom = 50;  // a board's bottom buttons above its lower edge
inline constexpr float BoardRadius = 48;

// The new-game and quit confirmations: a sheet sliding up from the bottom edge.
inline constexpr Engine::Ui::Vec2 PopupSize{1080, 620};
inline constexpr Engine::Ui::Padding PopupPadding{60, 60, 50, 60};
inline constexpr float PopupSpacing = 24;
inline constexpr float PopupTitleHeight = 80, PopupMessageHeight = 110;
inline constexpr float PopupBannerHeight = 1;  // the ad banner's room, grown when one shows

// The boards of the score panel and the round and game results.
inline constexpr float BoardWidth = 960, BoardHeight = 1100;
inline constexpr float BoardInset = 80;  // rows and column heads are this much narrower than the board
// A seat's row: seat marker, name, the badge marks, round points and total.
inline constexpr float RowHeight = 130, RowGap = 14;
inline constexpr float ScoreRowsTop = 300, ResultRowsTop = 250;  // the first row's top under the board's
inline constexpr Engine::Ui::Color RowFill{1, 1, 1, 0.08f};
inline constexpr float RowRadius = 24;
inline constexpr Engine::Ui::Vec2 SeatIconSize{70, 70};
inline constexpr float SeatIconX = 24, SeatIconRadius = 35;
inline constexpr Engine::Ui::Color SeatIconFill{1, 1, 1, 0.85f};
inline constexpr Engine::Ui::Vec2 RowNameSize{330, 90};
inline constexpr float RowNameX = 112;
inline constexpr Engine::Ui::Vec2 RowMarkSize{56, 56};
inline constexpr float RowMarkRadius = 14, RowMarkTextSize = 32;
// Where a row's marks sit from its centre: one alone, or the first and second of two.
inline constexpr Engine::Ui::Vec2 OneMarkPlace{70, 0}, FirstOfTwoMarksPlace{40, 0}, SecondOfTwoMarksPlace{104, 0};
inline constexpr Engine::Ui::Vec2 RoundColumnSize{140, 90}, TotalColumnSize{150, 90};
inline constexpr float RoundColumnX = -190, TotalColumnX = -24;  // from the row's right edge
// The marks' colours: the jack of diamonds, the queen of spades, the moon shot.
inline constexpr Engine::Ui::Color JackColor{0.85f, 0.3f, 0.2f, 1};
inline constexpr Engine::Ui::Color QueenColor{0.2f, 0.2f, 0.25f, 1};
inline constexpr Engine::Ui::Color MoonColor{0.3f, 0.4f, 0.8f, 1};

// The score panel.
inline constexpr float ScoreTitleHeight = 100, ScoreTitleY = -30;
inline constexpr float MatchScoreHeight = 70, MatchScoreY = -130;
inline constexpr Engine::Ui::Color MatchScoreInk{1, 1, 1, 0.8f};
inline constexpr float RoundLineInset = 360, RoundLineHeight = 80, RoundLineY = -205;
inline constexpr Engine::Ui::Vec2 PageButtonSize{120, 90};
inline constexpr Engine::Ui::Vec2 BackPlace{60, -200}, ForwardPlace{-60, -200};  // from the top corners
inline constexpr float CloseWidth = 420;

// The results boards: title, the column heads over the rows.
inline constexpr float ResultTitleHeight = 110, ResultTitleY = -40;
inline constexpr float ColumnsHeight = 60, ColumnsY = -170;
inline constexpr float ColumnHeadSize = 30;
inline constexpr Engine::Ui::Color ColumnHeadInk{1, 1, 1, 0.7f};
// The round's results.
inline constexpr Engine::Ui::Vec2 EndRoundBannerSize{600, 100};
inline constexpr float EndRoundBannerY = 210;
inline constexpr float RemoveAdsWidth = 400, ContinueWidth = 440;
// The round results' entrance: a short slide and a quick ripple of rows, Continue straight after them.
inline constexpr float EndRoundAppearTime = 0.25f, EndRoundRowPopTime = 0.08f, EndRoundContinueDelay = 0;
// The game's results: the light behind the board per orientation, the buttons, the landscape score button.
inline constexpr Engine::Ui::Vec2 PortraitLightSize{1000, 1000}, PortraitLightPlace{0, 560};
inline constexpr Engine::Ui::Vec2 LandscapeLightSize{1400, 1000}, LandscapeLightPlace{0, 300};
inline constexpr Engine::Ui::Color LightColor{1, 0.9f, 0.5f, 0.12f};
inline constexpr float LightRadius = 500;
// The bottom row: Play again and Scores side by side inside the board's margins, a gap between them.
inline constexpr float EndGameRowMargin = 40, EndGameRowGap = 40, PlayAgainWidth = 480, ScoreButtonWidth = 360;
inline constexpr float PlayAgainX = -BoardWidth / 2 + EndGameRowMargin + PlayAgainWidth / 2;
inline constexpr float ScoreButtonX = BoardWidth / 2 - EndGameRowMargin - ScoreButtonWidth / 2;
static_assert(PlayAgainX + PlayAgainWidth / 2 + EndGameRowGap <= ScoreButtonX - ScoreButtonWidth / 2);
inline constexpr float ShareX = -130, ShareWidth = 560, ShareY = 200;
inline constexpr Engine::Ui::Vec2 AppIconSize{80, 80};
inline constexpr float AppIconX = 24, AppIconRadius = 20;
inline constexpr float LandscapeScoreButtonWidth = ScoreButtonWidth, LandscapeScoreButtonGap = 40;  // beside the board

// The menu bar under the human's hand.
inline constexpr int BarButtons = 4;  // new game, settings, scores, sound (one of on and off)
inline constexpr float BarButtonWidth = 230, BarButtonHeight = 80, BarTextSize = 32, BarBottom = 36;
inline constexpr float BarSpacing = 20;
inline constexpr Engine::Ui::Color MutedInk{1, 1, 1, 0.6f};  // the sound-off button

// The pass step: its line and its round button with the direction's arrow.
inline constexpr Engine::Ui::Vec2 PassLineSize{900, 90};
inline constexpr float PassLineY = 120, PassButtonY = -60, PassButtonSize = 200, PassArrowSize = 96;

// The seats' name plates.
inline constexpr float PlateWidth = 300, PlateHeight = 76;
inline constexpr float PlateSouthY = 575, PlateNorthY = 390;
// Landscape leaves no room between South's trick spot and its hand: the plate stands left of the hand's
// span, at the cards' height, clear of a played card.
inline constexpr float LandscapePlateSouthY = 440, LandscapePlateSouthGap = 40;
inline constexpr float PlateSideX = 16, PlateSideY = -320;
// How far the plates make room while the round's taken cards are shown.
inline constexpr float PlateShowSouth = 60, LandscapePlateShowSouth = 30;
inline constexpr float PlateShowNorth = 100, LandscapePlateShowNorth = 30, PlateShowSide = 40;
inline constexpr Engine::Ui::Color PlateFill{0, 0, 0, 0.45f};
inline constexpr float PlateNameX = 24, PlateNameRoom = 110;  // the name leaves room for the points
inline constexpr float PlateNameSize = 32;
inline constexpr float PlateScoresWidth = 80, PlateScoresX = -16, PlateScoresSize = 36;
inline constexpr Engine::Ui::Color PlateScoresInk{1, 0.85f, 0.3f, 1};
// The badge marks above the plate, in a row from its left.
inline constexpr Engine::Ui::Vec2 IconSize{48, 48};
inline constexpr float IconX = 24, IconStep = 56.0f, IconY = 52;
inline constexpr float IconRadius = 12, IconRim = 4, IconTextSize = 28;
// The heart burst over the points.
inline constexpr Engine::Ui::Vec2 BurstSize{60, 60};
inline constexpr float BurstHeartSize = 48;
inline constexpr Engine::Ui::Color HeartColor{0.9f, 0.15f, 0.2f, 1};
inline constexpr int FlyingHeartCount = 6;
inline constexpr Engine::Ui::Vec2 FlyingHeartSize{22, 22};
inline constexpr float FlyingHeartRadius = 11;

}  // namespace Hearts::PanelsLook
