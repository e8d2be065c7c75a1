#pragma once
// The tutorial spotlights' data, in canvas units of the 1080 × 1920 reference screen.
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"

namespace Hearts::TutorialLook {

inline constexpr Engine::Ui::Color CurtainColor{0, 0, 0, 0.7f};
// The focus is a point the copied button is placed on; the hand hangs off it.
inline constexpr Engine::Ui::Vec2 FocusSize{10, 10};
inline constexpr Engine::Ui::Vec2 InstructionsSize{900, 220};
inline constexpr float InstructionsTextSize = 40;
inline constexpr Engine::Ui::Vec2 HandSize{110, 110}, HandPlace{50, -90};
inline constexpr float HandTextSize = 96;
// The instructions' height from the middle: the undo's below it, the themes' above.
inline constexpr float UndoInstructionsY = -200, ThemesInstructionsY = 200;

}  // namespace Hearts::TutorialLook
