#pragma once
// The weekly and dynamic theme popups' data, in canvas units of the 1080 × 1920 reference screen.
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"
#include "game/View/TableLook.h"

namespace Hearts::WeeklyLook {

// Over the table's panels and sheets.
inline constexpr int PopupCanvasOrder = TableLook::OverlayCanvasOrder + 40;

// The board every popup shares: its title and its bottom buttons.
inline constexpr float BoardWidth = 960, BoardHeight = 1100, BoardRadius = 48;
inline constexpr float TitleHeight = 110, TitleY = -40, TitleSize = 54;
inline constexpr float ButtonWidth = 380, ButtonHeight = 130, ButtonBottom = 50, ButtonTextSize = 46;
inline constexpr float ButtonX = 200;  // each of a pair from the middle

// The weekly popup: the message, three fanned card backs and the week's card face.
inline constexpr float MessageInset = 100, MessageHeight = 140, MessageY = -160, MessageSize = 40;
inline constexpr float CardWidth = 210, CardHeight = 286, CardRadius = 14, CardsY = 10;
inline constexpr int FanCount = 3;
inline constexpr float FanFirstX = -240.0f, FanStep = 120;
inline constexpr float FanFirstAngle = 12.0f, FanAngleStep = 12;
inline constexpr float FaceX = 230;

// The dynamic popup: a grid of thumbnails.
inline constexpr float ThumbnailsInset = 80, ThumbnailsRoom = 400, ThumbnailsY = 20;
inline constexpr float ThumbnailInset = 8, ThumbnailRadius = 10, SelectedRadius = 12;

}  // namespace Hearts::WeeklyLook
