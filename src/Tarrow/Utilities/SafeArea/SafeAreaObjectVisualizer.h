#pragma once
// A debug outline of the safe area: at start it takes the rectangle inside the four insets and outlines
// it in magenta on every immediate-mode pass. The safe-area debug page creates and removes it.

#include "engine/Component.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Render/Color.h"
#include "engine/Render/RectF.h"

namespace Tarrow::Utilities::SafeArea {

class SafeAreaObjectVisualizer : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Tarrow.Utilities.SafeArea.SafeAreaObjectVisualizer")

public:
    static constexpr Engine::Color LineColor{1, 0, 1, 1};
    static constexpr float LineThickness = 8;

    // Screen pixels, bottom-left origin.
    const Engine::RectF& Rect() const { return rect_; }

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;

protected:
    void Start() override;

private:
    Engine::RectF rect_;
};

}  // namespace Tarrow::Utilities::SafeArea
