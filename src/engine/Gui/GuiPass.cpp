#include "engine/Gui/GuiPass.h"

#include "engine/Component.h"
#include "engine/Guard.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/World.h"

namespace Engine::Gui {

GuiPass::Result GuiPass::Run(World& world, float screenWidth, float screenHeight, const Font* font,
                             std::optional<Vector2> press) {
    GuiInput* input = GuiInput::Find(world);
    if (!press && input) press = input->TakePress();
    ImmediateGui gui(screenWidth, screenHeight, font, press);
    // The world keeps its list of drawers between frames; testing every component's type here each
    // frame was a fifth of an idle frame.
    for (IGuiDrawer* drawer : world.FindObjectsOfType<IGuiDrawer>()) {
        auto* component = dynamic_cast<Component*>(drawer);
        if (!component || !component->IsActiveAndEnabled()) continue;
        Guard::Run(std::string(component->ShortTypeName()) + ".OnGUI", component->Owner().Name(),
                   [&] { gui.Run([drawer](ImmediateGui& g) { drawer->OnGUI(g); }); });
    }
    Result result{gui.TakeCommands(), gui.PressTaken(), gui.Covered()};
    if (input) input->SetCovered(result.covered);
    return result;
}

}  // namespace Engine::Gui
