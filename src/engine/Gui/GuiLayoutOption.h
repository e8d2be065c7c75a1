#pragma once
// Size limits a caller gives one control: a fixed width and a maximum width, in screen pixels.

#include <optional>

namespace Engine::Gui {

struct GuiLayoutOption {
    std::optional<float> width;
    std::optional<float> maxWidth;

    static GuiLayoutOption Width(float pixels) { return {pixels, std::nullopt}; }
    static GuiLayoutOption MaxWidth(float pixels) { return {std::nullopt, pixels}; }
};

}  // namespace Engine::Gui
