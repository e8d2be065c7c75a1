// A table frame: the 52 faces of a deck, a third of them turned about y and some slanted, drawn through
// the world pass at the size of a 1080 × 2340 phone.

#include <benchmark/benchmark.h>

#include <memory>

#include "CardTableLayout.h"
#include "engine/Assets/AssetStore.h"
#include "engine/ManualClock.h"
#include "engine/Render/NullRenderer.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/World.h"
#include "engine/World/WorldRenderer.h"
#include "platform/LogSink.h"

namespace {

// Times one frame of the same table in three setups: offscreen with the felt, offscreen without
// it, and on a null renderer. Each benchmark builds its Table and renderer first and hands both to
// DrawFrames, whose loop is the timed part, so asset loading stays out of the figures. A table
// whose atlas did not load arrives there with no cards and ends as a reported error.
constexpr int kWidth = 1080;
constexpr int kHeight = 2340;

struct Table {
    Engine::AssetStore assets{HEARTS_BUILD_ASSETS_DIR};
    Engine::World world{std::make_unique<Engine::ManualClock>()};
    int cards = 0;

    explicit Table(bool withFelt) {
        const auto atlas = assets.LoadAtlas("CardFaces/Set0-Atlas");
        if (!atlas) return;
        std::optional<Engine::Sprite> felt;
        if (withFelt) felt = assets.LoadSprite("Backgrounds/Portrait/Background01");
        cards = CardTableLayout::Build(world, *atlas, felt, kWidth, kHeight, false);
    }
};

template <class Renderer>
void DrawFrames(benchmark::State& state, Table& table, Renderer& renderer) {
    // Checked before the loop, so a short deck, say 51 cards, gives an error and not a time that
    // looks too good.
    if (table.cards != 52) {
        state.SkipWithError("the card art is not built");
        return;
    }
    for (auto _ : state) {
        renderer.BeginFrame(Engine::Color::Black());
        Engine::WorldRenderer::DrawSprites(table.world, renderer);
        renderer.EndFrame();
    }
    // Counts the cards alone, so it reads 52 with the felt as well.
    state.counters["sprites"] = table.cards;
}

void BM_OffscreenTableWithFelt(benchmark::State& state) {
    Table table(true);
    Engine::OffscreenRenderer renderer(kWidth, kHeight);
    DrawFrames(state, table, renderer);
}
BENCHMARK(BM_OffscreenTableWithFelt)->Unit(benchmark::kMillisecond);

void BM_OffscreenCardsOnly(benchmark::State& state) {
    Table table(false);
    Engine::OffscreenRenderer renderer(kWidth, kHeight);
    DrawFrames(state, table, renderer);
}
BENCHMARK(BM_OffscreenCardsOnly)->Unit(benchmark::kMillisecond);

// The world pass alone: sorting, transforms and projection, no pixels.
void BM_WorldPassWithoutPixels(benchmark::State& state) {
    Table table(false);
    Engine::NullRenderer renderer(kWidth, kHeight);
    DrawFrames(state, table, renderer);
}
BENCHMARK(BM_WorldPassWithoutPixels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Echo goes off first, because the tables load their assets inside the benchmark run, while
    // results are being printed.
    Platform::LogSink::Instance().SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
