#pragma once
// Where the editor tools' immediate-mode drawing goes: one filled box of a colour per call, on the
// current GUI pass, in the GUI's coordinates (origin top-left, y downward, screen pixels). Registered in
// ServiceLocator<IGuiBoxDrawer> by the immediate-mode UI.

#include "Tarrow/Utilities/Color.h"
#include "engine/Ui/Rect.h"

namespace Tarrow {

class IGuiBoxDrawer {
public:
    virtual ~IGuiBoxDrawer() = default;
    virtual void DrawBox(const Engine::Ui::Rect& guiRect, const Color& color) = 0;
};

}  // namespace Tarrow
