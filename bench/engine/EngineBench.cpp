// One frame of a scene of objects with per-frame components and running routines, on the manual clock.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/ManualClock.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"
#include "platform/LogSink.h"

namespace {

constexpr int kFramesPerSecond = 60;
// Size of a group with its parent counted in: the child loop starts at 1, so a group is one parent
// and nine children.
constexpr int kChildrenPerParent = 10;

class Spinner : public Engine::Component {
    ENGINE_TYPE_NAME("Bench.Spinner")

public:
    double Angle = 0;

protected:
    void Start() override { StartRoutine(Pulse()); }
    // Scaled by the frame's time, so the speed is 90 degrees a second at whatever frame rate; at
    // 60 frames a second that is 1.5 degrees a frame.
    void Update() override { Angle += 90.0 * GetWorld().GetTime().DeltaTime(); }

private:
    // A routine that mixes the common waits: frames, scaled seconds, a condition.
    Engine::Routine Pulse() {
        // Never returns, so each Spinner keeps one routine running for the whole measurement. The
        // condition below holds once the first Update with a positive delta has raised Angle, so
        // after that it is evaluated without holding the routine back for long.
        while (true) {
            co_await Engine::Wait::NextFrame();
            co_await Engine::Wait::Seconds(0.05);
            co_await Engine::Wait::Until([this] { return Angle > 0; });
            ++pulses_;
        }
    }
    int pulses_ = 0;
};

void StepScene(benchmark::State& state) {
    Platform::LogSink::Instance().SetEcho(false);
    auto clock = std::make_unique<Engine::ManualClock>();
    auto* manual = clock.get();
    Engine::World world(std::move(clock));
    const int objects = static_cast<int>(state.range(0));
    // With 1000 objects this makes 100 groups of ten. The division drops a remainder, so an
    // argument that isn't a multiple of ten gives fewer objects than asked for.
    for (int i = 0; i < objects / kChildrenPerParent; ++i) {
        auto& parent = world.CreateObject("Parent");
        parent.AddComponent<Spinner>();
        for (int c = 1; c < kChildrenPerParent; ++c)
            world.CreateObject("Child", &parent).AddComponent<Spinner>();
    }
    // Integer division: 16,666,666 ns, a fraction of a nanosecond short of a sixtieth of a second.
    const auto frame = std::chrono::nanoseconds(1'000'000'000 / kFramesPerSecond);
    // The first frame runs before the timing, so the one-off Start calls and the creation of the
    // routines don't weigh on the measured frames.
    manual->Advance(frame);
    world.Step();  // starts everything
    for (auto _ : state) {
        manual->Advance(frame);
        world.Step();
    }
    state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(StepScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
