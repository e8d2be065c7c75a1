// A frame's UI work: running tweens, laying out a list of labels, raycasting a screen of graphics, and
// drawing a list offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Text/Font.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "engine/World.h"
#include "platform/LogSink.h"

using namespace Engine::Ui;

namespace {

// The canvas that the benchmarks below share: a world on a manual clock, with one 1080 by 1920
// root. Time moves only when a benchmark advances the clock, and nothing updates until it steps
// the world.
struct Scene {
    Scene() {
        Platform::LogSink::Instance().SetEcho(false);
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        world = std::make_unique<Engine::World>(std::move(owned));
        auto& object = world->CreateObject("Canvas");
        root = &object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().SetScreenSize({1080, 1920});
    }
    // A vertical list of rows, each an image with a label.
    RectTransform& List(int rows, const Engine::Font& font) {
        // The list hangs under the canvas root and is stretched over it, so a rebuild started at
        // the root reaches its rows.
        auto& list = world->CreateObject("List", &root->Owner());
        auto& rect = list.AddComponent<RectTransform>();
        rect.Stretch();
        list.AddComponent<VerticalLayoutGroup>().SetSpacing(4);
        for (int i = 0; i < rows; ++i) {
            auto& row = world->CreateObject("Row", &list);
            row.AddComponent<RectTransform>();
            row.AddComponent<Image>().SetColor({0.9f, 0.9f, 0.9f, 1});
            // Each row asks for 60 units, with 4 between rows: 20 rows come to 20 * 60 + 19 * 4 =
            // 1276 and fit the 1920 of the screen, while 100 rows come to 6396 and run far past
            // it.
            row.AddComponent<LayoutElement>().SetPreferredHeight(60);
            auto& label = world->CreateObject("Label", &row);
            label.AddComponent<RectTransform>().Stretch(20, 0, 20, 0);
            auto& text = label.AddComponent<Text>();
            text.SetFont(&font);
            text.SetFontSize(36);
            // The label differs from row to row and carries a bold tag, so the rows aren't copies
            // of one string: row 3 reads "Row 3 <b>score</b> 21".
            text.SetText("Row " + std::to_string(i) + " <b>score</b> " + std::to_string(i * 7));
        }
        return rect;
    }

    // Not owned: the world holds the clock, so this pointer must not be used once `world` is
    // reset.
    Engine::ManualClock* clock;
    std::unique_ptr<Engine::World> world;
    RectTransform* root;
};

void TweenFrame(benchmark::State& state) {
    Scene scene;
    Engine::Tweener tweener(*scene.world);
    // Sized once and never resized afterwards, because each tween's setter below keeps a reference
    // to its own element and a reallocation would leave those references dangling.
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    // The duration of 1e9 is far beyond what the loop's sixtieths of a second add up to, so the
    // tweens stay running and every measured frame has the full number of them to advance.
    for (auto& value : values)
        tweener.Value(nullptr, 0, 1, 1e9, [&value](float v) { value = v; }).SetEase(Engine::Ease::OutCubic);
    for (auto _ : state) {
        scene.clock->AdvanceSeconds(1.0 / 60);
        scene.world->Step();
    }
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(TweenFrame)->Arg(100)->Arg(1000);

void LayoutList(benchmark::State& state) {
    Scene scene;
    const auto font = Engine::Font::DejaVuSans();
    scene.List(static_cast<int>(state.range(0)), *font);
    // Nothing in the tree changes between iterations, so this is the cost of a rebuild asked for
    // explicitly on an unchanged list, with no frame stepped around it.
    for (auto _ : state) LayoutRebuilder::Rebuild(*scene.root);
}
BENCHMARK(LayoutList)->Arg(20)->Arg(100);

void RaycastScreen(benchmark::State& state) {
    Scene scene;
    const auto font = Engine::Font::DejaVuSans();
    scene.List(static_cast<int>(state.range(0)), *font);
    // Laid out once before the timing, since the raycast tests against the rectangles that the
    // layout gives the rows.
    LayoutRebuilder::Rebuild(*scene.root);
    // The point is halfway across the 1080-wide canvas, and the same one is cast each time, so the
    // runs with 20 and 100 rows differ only in how many graphics there are.
    auto& events = scene.world->CreateObject("Events").AddComponent<EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastUi({540, 300}));
}
BENCHMARK(RaycastScreen)->Arg(20)->Arg(100);

void DrawList(benchmark::State& state) {
    Scene scene;
    const auto font = Engine::Font::DejaVuSans();
    scene.List(20, *font);
    // The same size as the scene's canvas. The renderer and the UI renderer live across
    // iterations, so their construction isn't counted and the loop times whole frames, from the
    // clear to EndFrame.
    Engine::OffscreenRenderer renderer(1080, 1920);
    UiRenderer ui;
    for (auto _ : state) {
        renderer.BeginFrame(Engine::Color::Black());
        ui.Draw(*scene.world, renderer);
        renderer.EndFrame();
    }
}
BENCHMARK(DrawList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
