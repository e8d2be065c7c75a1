#pragma once
// The themes screen's data: its tabs, the pages of thumbnails and the table's theme button, in canvas
// units of the 1080 × 1920 reference screen.
#include <array>

#include "engine/Ui/Color.h"
#include "engine/Ui/Padding.h"
#include "engine/Ui/Vec2.h"

namespace Hearts::ThemesLook {

// The tabs along the top, one per kind of theme item.
inline constexpr int TabCount = 3;
inline constexpr float TabHeight = 110, TabWidth = 320, TabSpacing = 20, TabsY = -10, TabTextSize = 40;
inline constexpr Engine::Ui::Color TabFill{1, 1, 1, 1};
inline constexpr Engine::Ui::Color TabActiveIcon{0.72f, 0.88f, 0.77f, 1};

// A page: a scrolling grid under the tabs.
inline constexpr float PageGap = 30;  // between the tabs and the page
inline constexpr Engine::Ui::Color PageBack{0, 0, 0, 0.04f};
inline constexpr Engine::Ui::Vec2 CardCell{300, 420};
inline constexpr Engine::Ui::Vec2 BackgroundCell{300, 560};
inline constexpr float CellSpacing = 36;
inline constexpr int Columns = 3;
inline constexpr Engine::Ui::Padding GridPadding{30, 30, 40, 60};

// A thumbnail: the picture in a selection frame, the VIP badge in its upper right corner.
inline constexpr Engine::Ui::Color ClickCatcher{0, 0, 0, 0.001f};  // all but clear, so that it takes presses
inline constexpr float Frame = 10;  // the selection frame around a picture
inline constexpr float FrameRadius = 24;
inline constexpr float BadgeSize = 88, BadgeTextSize = 30;
inline constexpr Engine::Ui::Vec2 BadgePlace{-4, -4};
inline constexpr Engine::Ui::Color Badge{0.85f, 0.65f, 0.1f, 1};
// Card backs show as a small fan of three backs.
inline constexpr std::array<float, 3> FanAngles{12, 0, -12};
inline constexpr std::array<float, 3> FanOffsets{-34, 0, 34};
inline constexpr Engine::Ui::Vec2 FanCardSize{190, 258};

// The table's theme button, in the upper right corner.
inline constexpr float ButtonSize = 110, ButtonGlyphSize = 56;
inline constexpr Engine::Ui::Vec2 ButtonPlace{-30, -200};

}  // namespace Hearts::ThemesLook
