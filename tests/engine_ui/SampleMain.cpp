// Renders the sample panel with the offscreen back end into a PNG: engine_ui_sample OUT.png [WIDTH HEIGHT]
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "SamplePanel.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/UiRenderer.h"

// Exits with 2 for bad arguments, 1 when the PNG cannot be saved and 0 on success. Width and
// height must be given together.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s OUT.png [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    const int width = argc == 4 ? std::atoi(argv[2]) : SamplePanel::kScreenWidth;
    const int height = argc == 4 ? std::atoi(argv[3]) : SamplePanel::kScreenHeight;
    // atoi gives 0 for text that is not a number, so this test catches that as well as zero and
    // negative sizes.
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s: bad size\n", argv[0]);
        return 2;
    }
    Engine::World world(std::make_unique<Engine::ManualClock>());
    // The labels receive a pointer to this font, so it must live until drawing is done.
    const auto font = Engine::Font::DejaVuSans();
    SamplePanel::Build(world, *font, width, height);
    Engine::OffscreenRenderer renderer(width, height);
    Engine::Ui::UiRenderer ui;
    renderer.BeginFrame(Engine::Color::Black());
    ui.Draw(world, renderer);
    renderer.EndFrame();
    return renderer.SavePng(argv[1]) ? 0 : 1;
}
