#pragma once
// The VIP views' data: the screen on the utility sheet, the daily-bonus popup and the table's VIP button,
// in canvas units of the 1080 × 1920 reference screen.
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"

namespace Hearts::VipLook {

inline constexpr float Width = 960, Inset = 80;  // lines are the width less the inset
inline constexpr float TitleSize = 54, BodySize = 40, FigureSize = 64, ButtonTextSize = 44;
inline constexpr Engine::Ui::Color Gold{0.85f, 0.65f, 0.1f, 1};
inline constexpr Engine::Ui::Color Tile{0.13f, 0.15f, 0.18f, 0.06f};
inline constexpr Engine::Ui::Color Warning{0.85f, 0.2f, 0.2f, 1};

// A figure of the bonus: its value above its label, on a tile.
inline constexpr Engine::Ui::Vec2 FigureTileSize{380, 220}, FigureValueSize{380, 110}, FigureLabelSize{360, 80};
inline constexpr float FigureRadius = 28, FigureValueY = -20, FigureLabelY = 20;
inline constexpr float FigureLabelTextSize = BodySize - 8;
inline constexpr float FigureX = 200;  // each of the two figures from the middle

// The screen: the badge, the title and message under it, the figures and the undo charges held.
inline constexpr Engine::Ui::Vec2 BadgeSize{220, 220};
inline constexpr float BadgeY = -60, BadgeRadius = 110, BadgeTextSize = 72;
inline constexpr float TitleY = -310, TitleHeight = 90, MessageY = -410, MessageHeight = 150;
inline constexpr float FiguresY = -600;
inline constexpr Engine::Ui::Vec2 HeldSize{600, 100}, HeldLabelSize{420, 100}, HeldCountSize{140, 100};
inline constexpr float HeldY = -860, HeldRadius = 50, HeldInset = 40;
inline constexpr float HeldCountTextSize = BodySize + 4;
// Without a plan: the perks, a row each, and the hint under them.
inline constexpr float PerksY = -600, PerkHeight = 100, PerkStep = 120, PerkRadius = 24;
inline constexpr Engine::Ui::Vec2 PerkMarkSize{60, 60};
inline constexpr float PerkMarkX = 30, PerkMarkRadius = 30, PerkTextInset = 240, PerkTextX = 120;
inline constexpr float HintGap = 20, HintHeight = 120, HintTextSize = BodySize - 6;
inline constexpr Engine::Ui::Color HintInk{0.13f, 0.15f, 0.18f, 0.6f};

// The daily-bonus popup.
inline constexpr float PopupWidth = 900, PopupHeight = 900, PopupRadius = 48, ButtonHeight = 120;
inline constexpr Engine::Ui::Vec2 PopupBadgeSize{160, 160};
inline constexpr float PopupBadgeY = -40, PopupBadgeRadius = 80, PopupBadgeTextSize = 56;
inline constexpr float PopupTitleY = -220, PopupFiguresY = -330;
inline constexpr Engine::Ui::Color PopupTile{1, 1, 1, 0.12f};
inline constexpr float TakeWidth = 600, TakeY = 190, CloseWidth = 420, CloseY = 50;
// The wait for the next bonus, in the take button's place.
inline constexpr float TimerWidth = 700, TimerLabelWidth = 380, TimerValueWidth = 260, TimerInset = 30;
inline constexpr Engine::Ui::Color TimerFill{0, 0, 0, 0.3f};
inline constexpr Engine::Ui::Color TimerLabelInk{1, 1, 1, 0.8f};
inline constexpr float TimerLabelTextSize = BodySize - 4, TimerValueTextSize = BodySize + 4;

// The button under the table's theme button, with its notice mark.
inline constexpr float ButtonSize = 110, ButtonCaptionSize = 38;
inline constexpr Engine::Ui::Vec2 ButtonPlace{-30, -330};  // from the top right corner
inline constexpr Engine::Ui::Vec2 SignSize{48, 48}, SignPlace{4, 4};
inline constexpr float SignRadius = 24, SignTextSize = 36;

// Why the bonus cannot be taken, where the countdown would stand.
inline constexpr float ReasonInset = 120, ReasonExtraHeight = 40, ReasonY = 170;
inline constexpr float ReasonTextSize = BodySize - 4, ReasonMinTextSize = 24;
inline constexpr Engine::Ui::Color ReasonInk{1, 1, 1, 0.9f};

}  // namespace Hearts::VipLook
