// Renders the sample panel with the offscreen back end into a PNG: engine_ui_sample OUT.png
#include <cstdio>
#include <memory>

#include "SamplePanel.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/UiRenderer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    Engine::World world(std::make_unique<Engine::ManualClock>());
    const auto font = Engine::Font::DejaVuSans();
    SamplePanel::Build(world, *font);
    Engine::OffscreenRenderer renderer(SamplePanel::kScreenWidth, SamplePanel::kScreenHeight);
    Engine::Ui::UiRenderer ui;
    renderer.BeginFrame(Engine::Color::Black());
    ui.Draw(world, renderer);
    renderer.EndFrame();
    return renderer.SavePng(argv[1]) ? 0 : 1;
}
