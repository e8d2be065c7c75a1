#pragma once
// One immediate-mode GUI pass over a world: every active, enabled IGuiDrawer component describes its
// controls, in creation order, with the press that GuiInput holds for this pass. The result is what to draw
// over everything else this frame; UiRenderer::DrawGui draws it.

#include <optional>
#include <vector>

#include "engine/Gui/GuiCommand.h"
#include "engine/Render/RectF.h"
#include "engine/Math/Vector2.h"

namespace Engine {
class Font;
class World;
}  // namespace Engine

namespace Engine::Gui {

class GuiPass {
public:
    struct Result {
        std::vector<GuiCommand> commands;
        bool pressTaken = false;
        // Windows and buttons drawn: where a pointer press belongs to the GUI.
        std::vector<RectF> covered;
    };

    // `press` is the pass's press; none takes the next one from the world's GuiInput, which then learns
    // what this pass covers.
    static Result Run(World& world, float screenWidth, float screenHeight, const Font* font,
                      std::optional<Vector2> press = std::nullopt);
};

}  // namespace Engine::Gui
