#pragma once
// A developer window for the immediate-mode UI's tests and its sample picture: a label over two buttons,
// noting which button answered.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Render/RectF.h"

class SampleGuiWindow final : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Tests.SampleGuiWindow")

public:
    static constexpr int kScreenWidth = 480;
    static constexpr int kScreenHeight = 320;
    static constexpr Engine::RectF kWindow{40, 30, 300, 200};

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;

    std::vector<std::string> pressed;
    int passes = 0;
};
