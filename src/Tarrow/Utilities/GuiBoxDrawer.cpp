/*
 * Hands filled boxes to an immediate-mode GUI and swaps the registered drawer for a scope's
 * lifetime.
 */
#include "Tarrow/Utilities/GuiBoxDrawer.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/Gui/ImmediateGui.h"

namespace Tarrow {

GuiBoxDrawer::Scope::Scope(Engine::Gui::ImmediateGui& gui)
    : previous_(ServiceLocator<IGuiBoxDrawer>::Instance()) {
    ServiceLocator<IGuiBoxDrawer>::SetInstance(std::make_shared<GuiBoxDrawer>(gui));
}

GuiBoxDrawer::Scope::~Scope() {
    // Nested scopes must end in reverse order, since each puts back what it found, even none.
    ServiceLocator<IGuiBoxDrawer>::SetInstance(previous_);
}

void GuiBoxDrawer::DrawBox(const Engine::Ui::Rect& guiRect, const Color& color) {
    gui_.DrawRect({guiRect.x, guiRect.y, guiRect.width, guiRect.height},
                  Engine::Color{color.R, color.G, color.B, color.A});
}

}  // namespace Tarrow
