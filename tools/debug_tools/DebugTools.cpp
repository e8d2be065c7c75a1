// The developers' harness scene: the bot-versus-bot harness, the orientation buttons, the fake notch and
// the frame-rate label below a top notch.
//
//   debug_tools [--device NAME] [--offscreen OUT.png [--games N]]
//
// In a window the panels take the mouse; offscreen the harness plays N games (one a frame) and the
// picture of the last frame is written.

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "Tarrow/Framework/ServiceLocator.h"
#include "debug/HarnessScene.h"
#include "debug/TestAi.h"
#include "engine/ManualClock.h"
#include "engine/RealClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Render/RendererFactory.h"
#include "engine/Render/WindowRenderer.h"
#include "engine/StartupHooks.h"
#include "engine/Text/Font.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/World.h"
#include "platform/DeviceProfile.h"
#include "platform/MainThreadQueue.h"

namespace {

int Usage() {
    std::cerr << "usage: debug_tools [--device NAME] [--offscreen OUT.png [--games N]]\n";
    return 2;
}

// DrawGui comes after Draw within the same frame, so what it paints lands on top of the other UI.
void Draw(Engine::World& world, Engine::Renderer& renderer, Engine::Ui::UiRenderer& ui, const Engine::Font* font) {
    renderer.BeginFrame({0.05f, 0.06f, 0.08f, 1});
    ui.Draw(world, renderer);
    ui.DrawGui(world, renderer, font);
    renderer.EndFrame();
}

}  // namespace

// Builds one harness scene for both modes; the chosen output decides the clock, the renderer and
// who drives the frames. With a window the world runs its own loop through two hooks, and
// offscreen this function steps it by hand.
int main(int argc, char** argv) {
    std::string device, out;
    int games = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Every option takes a value, so a lone last argument is a usage error, whatever it is.
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--device") {
            device = value;
        } else if (arg == "--offscreen") {
            out = value;
        } else if (arg == "--games") {
            // stoi throws both on text and on numbers too big for an int; either ends in the usage
            // message.
            try {
                games = std::stoi(value);
            } catch (const std::exception&) {
                return Usage();
            }
            if (games < 0 || games > 100000) return Usage();
        } else {
            return Usage();
        }
    }
    auto profile = std::make_shared<Platform::DeviceProfile>(
        device.empty() ? Platform::DeviceProfile::Default()
                       : Platform::DeviceProfile::Load(std::string(HEARTS_SOURCE_ASSETS_DIR) + "/devices", device));
    // The profile is registered before the scene is built, so code that looks it up while building
    // finds it.
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
    Platform::MainThreadQueue::Instance().BindMainThread();
    const auto font = Engine::Font::DejaVuSans();
    // This loader returns a null texture for every name, so no image files are read through it.
    Engine::Ui::UiRenderer ui([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });

    const bool window = out.empty();
    Engine::ManualClock* manual = nullptr;
    std::unique_ptr<Engine::Clock> clock;
    if (window) {
        clock = std::make_unique<Engine::RealClock>();
    } else {
        auto made = std::make_unique<Engine::ManualClock>();
        // A plain pointer to the clock is kept because the world takes ownership below. Moving the
        // unique_ptr does not move the clock, so the pointer holds as long as the world does; with
        // a window it stays null.
        manual = made.get();
        clock = std::move(made);
    }
    Engine::World world(std::move(clock));
    Hearts::HarnessScene::Built built;
    // The builder runs later and writes into built by reference, so built must not be read before
    // the scene has started.
    world.AddScene("Harness", [&](Engine::World& scene) { built = Hearts::HarnessScene::Build(scene, font.get()); });
    auto renderer = Engine::RendererFactory::Create(window ? Engine::RenderBackEnd::Window
                                                           : Engine::RenderBackEnd::Offscreen,
                                                    *profile, "Hearts debug tools");
    // The harness needs none of the app's start-up.
    const Engine::StartupHooks noHooks;
    world.Start("Harness", noHooks);

    if (window) {
        auto* windowed = dynamic_cast<Engine::WindowRenderer*>(renderer.get());
        if (windowed) windowed->SetKeyboard(&world.GetKeyboard());
        // The renderer is fitted to the profile each time this hook fires, before input is polled;
        // without an event system in the world, polling is skipped.
        world.SetHook(Engine::FrameHook::Events, [&] {
            Engine::RendererFactory::FitToDevice(*renderer, *profile);
            if (auto* events = Engine::Ui::EventSystem::Find(world)) renderer->PollEvents(*events);
        });
        world.SetHook(Engine::FrameHook::Render, [&] { Draw(world, *renderer, ui, font.get()); });
        world.Run();
        // Takes back the pointer into the world's keyboard once the loop has ended.
        if (windowed) windowed->SetKeyboard(nullptr);
        return 0;
    }

    // Time advances by a fixed sixtieth of a second before each step, so a run does not depend on
    // how fast the machine is.
    const auto step = [&] {
        manual->AdvanceSeconds(1.0 / 60);
        world.Step();
    };
    // Start plays the first game at once, each frame after it one more.
    Hearts::TestAi* harness = built.Harness.Get();
    // StartTest plays game one and the loop adds games - 1 frames: with 20 that is 1 + 19. With 0
    // neither happens, and the picture shows a harness that has played nothing.
    if (harness && games > 0) harness->StartTest();
    for (int frame = 1; frame < games; ++frame) step();
    // Stopped before the extra frames below, so they do not add games to the count.
    if (harness) harness->StopTest();
    // Long enough for the frame-rate label's first sample.
    for (int frame = 0; frame < 40; ++frame) step();
    // There are no hooks in this mode, so fitting and drawing happen once, after the last step.
    Engine::RendererFactory::FitToDevice(*renderer, *profile);
    Draw(world, *renderer, ui, font.get());
    auto* offscreen = dynamic_cast<Engine::OffscreenRenderer*>(renderer.get());
    if (!offscreen || !offscreen->SavePng(out)) {
        std::cerr << "debug_tools: the picture could not be written to " << out << '\n';
        return 1;
    }
    if (harness) {
        std::cout << harness->PlayedLabel() << '\n';
        for (size_t seat = 0; seat < harness->Stats().size(); ++seat) std::cout << harness->SeatLabel(seat) << '\n';
    }
    std::cout << "debug_tools: the harness scene is in " << out << '\n';
    return 0;
}
