#pragma once
// Scene values of the two cross-promotion panels: the mini store over the settings sheet (on its own
// unscaled canvas, so its sizes are screen pixels) and the more-games strip under the end-of-game board.
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"
#include "screens/panels/PanelsLook.h"

namespace Hearts::CrossPromoLook {

// Over the sheet and its popups; the in-game dialogs lie higher still.
inline constexpr int MiniStoreCanvasOrder = PanelsLook::CanvasOrder + 5;
// The three switches of the panel's components agree.
inline constexpr bool UseExpandMethod = false;

inline constexpr Engine::Ui::Color Dim{0, 0, 0, 0.6f};
inline constexpr Engine::Ui::Color PanelFill{0.98f, 0.97f, 0.94f, 1};
inline constexpr Engine::Ui::Color Tile{0.78f, 0.84f, 0.8f, 1};
inline constexpr Engine::Ui::Color Name{0.13f, 0.15f, 0.18f, 1};
inline constexpr Engine::Ui::Color CloseFill{0.13f, 0.55f, 0.3f, 1};
inline constexpr Engine::Ui::Color TapText{1, 1, 1, 0.9f};
inline constexpr float PanelRadius = 36;
inline constexpr float TileRadius = 28;
inline constexpr float NameMinSize = 12, NameMaxSize = 44;
inline constexpr float CloseSize = 96, CloseTextSize = 56;
inline constexpr float ArrowSize = 72, ArrowTextSize = 48;
inline constexpr float TapTextSize = 40;
// Grid and row defaults the layout starts from.
inline constexpr float GridSideInset = 20;
inline constexpr float GridRowGap = 20;

// The strip, in the panels' canvas units.
inline constexpr Engine::Ui::Vec2 StripSize{960, 300};
inline constexpr float StripBottom = 30;
inline constexpr Engine::Ui::Color StripFill{0.05f, 0.12f, 0.08f, 0.92f};
inline constexpr Engine::Ui::Color StripName{1, 1, 1, 1};
inline constexpr Engine::Ui::Color Shadow{0, 0, 0, 0.35f};
inline constexpr float StripRadius = 30;
inline constexpr float StripTileRadius = 26;
inline constexpr float StripIconInset = 10;
inline constexpr Engine::Ui::Vec2 ShadowOffset{6, -8};
// The name's font sizes at the 1386-unit reference height.
inline constexpr float StripNameMin = 10, StripNameMax = 26;

}  // namespace Hearts::CrossPromoLook
