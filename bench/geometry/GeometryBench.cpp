// Hand layout cost: the slot algorithm for one hand, the slots of four 13-card hands, and a whole frame
// of the world while all four hands glide to their slots.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualClock.h"
#include "engine/World.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "ui_toolkit/SpriteLayout/SpriteHorizontalLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutUtility.h"
#include "ui_toolkit/SpriteLayout/SpriteSorting.h"
#include "ui_toolkit/SpriteLayout/SpriteVerticalLayout.h"

namespace {

// Times hand layout at three scales, from one call of the slot algorithm on a hand-filled
// container to a full world step. Table serves the two larger ones with a world of four 13-card
// hands, two horizontal and two vertical, and keeps pointers to their layouts so that a benchmark
// can call them directly. Those pointers and the clock's lead to objects the world owns, so they
// are good only while it lives.
struct Table {
    Engine::ManualClock* clock = nullptr;
    std::unique_ptr<Engine::World> world;
    std::vector<UiToolkit::SpriteAxisLayout*> hands;

    Table() {
        auto owned = std::make_unique<Engine::ManualClock>();
        // Taken before the move, since owned is null afterwards; the frame benchmark advances the
        // world's clock through this pointer.
        clock = owned.get();
        world = std::make_unique<Engine::World>(std::move(owned));
        auto& camera = world->CreateObject("Main Camera").AddComponent<Engine::Camera>();
        camera.SetPixelSize(1080, 2340);
        for (int seat = 0; seat < 4; ++seat) {
            auto& hand = world->CreateObject("Hand" + std::to_string(seat));
            for (int card = 0; card < 13; ++card) {
                auto& object = world->CreateObject("Card", &hand);
                object.AddComponent<Engine::SpriteRenderer>().SetSprite(
                    Engine::Sprite("Card", nullptr, {0, 0, 100, 140}, 100));
                object.AddComponent<UiToolkit::SpriteLayoutElement>().SizeWeight = 0.5f;
                Engine::Transform::Of(object).SetLocalScale({0.9f, 0.9f, 1});
            }
            UiToolkit::SpriteAxisLayout* layout = nullptr;
            if (seat % 2 == 0)
                layout = &hand.AddComponent<UiToolkit::SpriteHorizontalLayout>();
            else
                layout = &hand.AddComponent<UiToolkit::SpriteVerticalLayout>();
            layout->IsAnchoredSize = true;
            // Seats 0 and 1 get 0.9, seats 2 and 3 get 0.1, so each direction has one hand at
            // either value.
            layout->Anchor = seat < 2 ? 0.9f : 0.1f;
            hand.AddComponent<UiToolkit::SpriteSorting>();
            hands.push_back(layout);
        }
    }
};

void SlotsOfOneHand(benchmark::State& state) {
    UiToolkit::SpriteWorldContainer container;
    container.ElementSize = 1.4f;
    container.ElementNormalSize = 1;
    container.NormalStartPos = -2;
    container.NormalEndPos = 2;
    // The main axis becomes x, as in a horizontal hand: cross 0 and main -2 give the point (-2,
    // 0).
    container.ConvertToWorldPosition = [](float cross, float main) { return Engine::Vector2{main, cross}; };
    std::vector<float> weights(13, 0.5f);
    for (auto _ : state)
        benchmark::DoNotOptimize(UiToolkit::SpriteLayoutUtility::GetPositions(weights, container));
}
BENCHMARK(SlotsOfOneHand);

void SlotsOfFourHands(benchmark::State& state) {
    Table table;
    // One iteration covers all four hands, so its time is for 52 cards, not 13.
    for (auto _ : state)
        for (auto* hand : table.hands) benchmark::DoNotOptimize(hand->GetPositions().data());
}
BENCHMARK(SlotsOfFourHands);

void FrameWithFourGlidingHands(benchmark::State& state) {
    Table table;
    // The allowance is vast beside the 1/60 s each iteration adds, so that layout updates stay
    // allowed to the last measured frame.
    for (auto* hand : table.hands) hand->AllowLayoutUpdateForSomeTime(1e9f);
    for (auto _ : state) {
        table.clock->AdvanceSeconds(1.0 / 60);
        table.world->Step();
    }
}
BENCHMARK(FrameWithFourGlidingHands);

}  // namespace

BENCHMARK_MAIN();
