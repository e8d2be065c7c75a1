// Renders a table of one deck's 52 cards offscreen into a PNG:
//
//   card_table --assets DIR [--set Set0] [--background Background01] [--width 1080] [--height 2340]
//              [--out table.png]

#include <iostream>
#include <map>
#include <string>

#include "CardTableLayout.h"
#include "engine/Assets/AssetStore.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/World.h"
#include "engine/World/WorldRenderer.h"

// Options are read as name and value pairs over the defaults, then the atlas is loaded, the layout
// fills a world and a single frame is drawn and saved. Each failure ends with exit code 1.
int main(int argc, char** argv) {
    std::map<std::string, std::string> options = {{"set", "Set0"},
                                                  {"background", "Background01"},
                                                  {"width", "1080"},
                                                  {"height", "2340"},
                                                  {"out", "table.png"}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        // rfind from position 0 is a prefix test: it matches only when the key starts with "--".
        if (key.rfind("--", 0) != 0) {
            std::cerr << "card_table: unexpected argument '" << key << "'\n";
            return 1;
        }
        options[key.substr(2)] = argv[i + 1];
    }
    if (!options.contains("assets")) {
        std::cerr << "card_table: --assets DIR is required (the build's asset folder)\n";
        return 1;
    }
    int width = 0, height = 0;
    try {
        width = std::stoi(options["width"]);
        height = std::stoi(options["height"]);
    } catch (const std::exception&) {
    }
    // A value that stoi rejects leaves its variable at 0, so text such as "wide" is refused here
    // together with numbers out of range.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        std::cerr << "card_table: --width and --height must be 1 to 8192 pixels\n";
        return 1;
    }
    Engine::AssetStore assets(options["assets"]);
    const auto atlas = assets.LoadAtlas("CardFaces/" + options["set"] + "-Atlas");
    if (!atlas) {
        std::cerr << "card_table: no atlas CardFaces/" << options["set"] << "-Atlas under "
                  << options["assets"] << '\n';
        return 1;
    }
    // A square picture counts as Portrait, since only a width above the height gives Landscape.
    const std::string orientation = width > height ? "Landscape" : "Portrait";
    const auto background = assets.LoadSprite("Backgrounds/" + orientation + "/" + options["background"]);

    Engine::World world(std::make_unique<Engine::ManualClock>());
    // Build's withBacks defaults to true, so a complete atlas gives 52 faces and 13 backs, 65
    // cards in the count printed below. With no background it lays the cards out without a felt.
    const int placed = CardTableLayout::Build(world, *atlas, background, width, height);
    Engine::OffscreenRenderer renderer(width, height);
    renderer.BeginFrame(Engine::Color::Black());
    // The world is never stepped; its sprites are drawn just as the layout placed them.
    Engine::WorldRenderer::DrawSprites(world, renderer);
    renderer.EndFrame();
    if (!renderer.SavePng(options["out"])) return 1;
    std::cout << "card_table: " << placed << " cards of " << options["set"] << " in " << options["out"]
              << '\n';
    return 0;
}
