#pragma once
// Scene builders of the standalone console's panel and the play tester's panel, each on a screen-space
// canvas of its own. The console's builder makes the bindings a kept console needs (Wipe, Commands,
// Close and the stack-trace switch) and loads its stored record before any message is built. The
// component classes are given, so that tests can build the panels with consoles and testers that stay.

#include <functional>

namespace Engine {
class Font;
class GameObject;
class World;
}  // namespace Engine

namespace Hearts {

class DebugConsole;
class PlayTester;

class DebugToolsTemplates {
public:
    static constexpr int CanvasSortingOrder = 29000;

    using AddConsole = std::function<DebugConsole&(Engine::GameObject&)>;
    using AddTester = std::function<PlayTester&(Engine::GameObject&)>;

    // The root object; the console may have removed it already (it goes at the end of the frame).
    static Engine::GameObject& BuildConsole(Engine::World& world, const Engine::Font* font, AddConsole add = {});
    // The tester with its panel (UiPlayTester) on the same object.
    static Engine::GameObject& BuildPlayTester(Engine::World& world, const Engine::Font* font, AddTester add = {});
};

}  // namespace Hearts
