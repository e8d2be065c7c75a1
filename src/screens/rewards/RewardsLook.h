#pragma once
// The table's reward views' data: the undo button, the rewarded-video offer, the item reward panel and
// the flying icons, in canvas units of the 1080 × 1920 reference screen.
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"

namespace Hearts::RewardsLook {

inline constexpr float TitleSize = 54, BodySize = 40, ButtonTextSize = 44;
inline constexpr float DialogWidth = 900, DialogHeight = 560, DialogRadius = 48, ButtonHeight = 120;
inline constexpr float ButtonBottom = 50;
inline constexpr Engine::Ui::Color Gold{1, 0.8f, 0.25f, 1};

// The undo button: a round disc with its counter bubble on the upper right.
inline constexpr float UndoSize = 132, UndoGlyphSize = 72;
inline constexpr Engine::Ui::Vec2 UndoPlace{40, -220};  // from the top left corner
inline constexpr Engine::Ui::Color UndoFill{0.1f, 0.1f, 0.1f, 0.55f};
inline constexpr float BubbleSize = 58, BubbleTextSize = 30;
inline constexpr Engine::Ui::Vec2 BubblePlace{10, 10};
inline constexpr Engine::Ui::Color BubbleFill{0.85f, 0.2f, 0.2f, 1};
// The table's theme button as the themes spotlight copies it.
inline constexpr float ThemeCopyTextSize = 32;

// The rewarded-video offer.
inline constexpr float OfferInset = 80, OfferTitleHeight = 90, OfferTitleY = -50;
inline constexpr float OfferMessageInset = 120, OfferMessageHeight = 160, OfferMessageY = 20;
inline constexpr float OfferButtonWidth = 360, OfferButtonX = 200;  // each from the middle

// The flying undo icons.
inline constexpr Engine::Ui::Vec2 FlyingIconSize{84, 84};
inline constexpr float FlyingIconRadius = 42, FlyingGlyphSize = 56;
inline constexpr Engine::Ui::Color FlyingGlyphInk{0.2f, 0.15f, 0.05f, 1};
inline constexpr float FlyingInterval = 0.12f;  // seconds between two icons' starts

// The item reward panel: the item's picture, its description, the wait and the buttons.
inline constexpr float RewardHeight = 1000, RewardTitleHeight = 100, RewardTitleY = -40;
inline constexpr Engine::Ui::Vec2 ItemSize{300, 300}, ItemPlace{0, 120};
inline constexpr float ItemRadius = 36, UndoItemGlyphSize = 180;
inline constexpr Engine::Ui::Color BackgroundItemTint{0.2f, 0.5f, 0.3f, 1};
inline constexpr Engine::Ui::Color CardBackItemTint{0.6f, 0.15f, 0.2f, 1};
inline constexpr float DescriptionInset = 80, DescriptionHeight = 90, DescriptionY = -70;
inline constexpr Engine::Ui::Vec2 TimerSize{300, 70}, TimerPlace{0, -150};
inline constexpr float TimerRadius = 35;
inline constexpr Engine::Ui::Color TimerFill{0, 0, 0, 0.3f};
inline constexpr float RewardButtonWidth = 600, CollectY = 190;

}  // namespace Hearts::RewardsLook
