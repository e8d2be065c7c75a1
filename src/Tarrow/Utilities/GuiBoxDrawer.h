#pragma once
// Puts one GUI pass's immediate-mode UI behind ServiceLocator<IGuiBoxDrawer> for as long as it lives, so
// the outline helpers draw on that pass; the earlier drawer comes back afterwards.
#include <memory>

#include "Tarrow/Utilities/IGuiBoxDrawer.h"

namespace Engine::Gui {
class ImmediateGui;
}

namespace Tarrow {

class GuiBoxDrawer : public IGuiBoxDrawer {
public:
    class Scope {
    public:
        explicit Scope(Engine::Gui::ImmediateGui& gui);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<IGuiBoxDrawer> previous_;
    };

    explicit GuiBoxDrawer(Engine::Gui::ImmediateGui& gui) : gui_(gui) {}
    void DrawBox(const Engine::Ui::Rect& guiRect, const Color& color) override;

private:
    Engine::Gui::ImmediateGui& gui_;
};

}  // namespace Tarrow
