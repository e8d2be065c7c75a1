// Renders the sample immediate-mode window with the offscreen back end into a PNG: engine_ui_gui_sample OUT.png
#include <cstdio>
#include <memory>

#include "SampleGuiWindow.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Text/Font.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/World.h"

int main(int argc, char** argv) {
    // Exactly one argument is accepted. Status 2 means wrong usage, while a failed save ends in
    // status 1, so a calling script can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    Engine::World world(std::make_unique<Engine::ManualClock>());
    world.CreateObject("Sample").AddComponent<SampleGuiWindow>();
    const auto font = Engine::Font::DejaVuSans();
    Engine::OffscreenRenderer renderer(SampleGuiWindow::kScreenWidth, SampleGuiWindow::kScreenHeight);
    Engine::Ui::UiRenderer ui;
    renderer.BeginFrame(Engine::Color::Black());
    // Order matters: the UI is painted first and the GUI after it, so the GUI lands on top, and
    // both must fall between BeginFrame and EndFrame.
    ui.Draw(world, renderer);
    ui.DrawGui(world, renderer, font.get());
    renderer.EndFrame();
    return renderer.SavePng(argv[1]) ? 0 : 1;
}
