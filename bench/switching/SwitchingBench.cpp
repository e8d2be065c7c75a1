// Frames of a screen full of layout switches: a steady frame (every switch re-applies its mode) and a
// frame in which the device turns (the tracker raises the event and every switch answers it at once).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/ManualClock.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"
#include "platform/DeviceProfile.h"
#include "platform/LogSink.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransform.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchTransformPosition.h"
#include "ui_toolkit/Adjuster/AdjusterTracker.h"
#include "ui_toolkit/Services/IGameEventBus.h"
#include "ui_toolkit/Services/ILandscapeChangeListener.h"

namespace {

// A minimal bus that holds plain pointers without owning them: a component must unsubscribe before
// it is destroyed. Subscribing twice stores two entries and brings two calls per event, while one
// Unsubscribe removes both.
class ListBus : public UiToolkit::IGameEventBus {
public:
    void Subscribe(Engine::Component& component) override { subscribers_.push_back(&component); }
    void Unsubscribe(Engine::Component& component) override { std::erase(subscribers_, &component); }
    // Listeners are called directly inside the loop over the list, so a listener must not
    // subscribe or unsubscribe while it answers. Components that do not implement the listener
    // interface are skipped.
    void EmitLandscapeChange(bool isLandscape) override {
        for (Engine::Component* component : subscribers_)
            if (auto* listener = dynamic_cast<UiToolkit::ILandscapeChangeListener*>(component))
                listener->OnLandscapeChange(isLandscape);
    }
    void EmitAdsAvailableChange(bool) override {}

private:
    std::vector<Engine::Component*> subscribers_;
};

struct Screen {
    explicit Screen(int switches, bool onlyOnce) {
        Platform::LogSink::Instance().SetEcho(false);
        // The slot shares the device member, so a later change to its width or height is seen by
        // whoever reads the profile through the locator. Both slots are filled before any
        // component is added.
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(device);
        Tarrow::ServiceLocator<UiToolkit::IGameEventBus>::SetInstance(std::make_shared<ListBus>());
        auto& root = world.CreateObject("Canvas");
        root.AddComponent<Engine::Ui::RectTransform>();
        world.CreateObject("Tracker").AddComponent<UiToolkit::AdjusterTracker>();
        for (int i = 0; i < switches; ++i) {
            auto& object = world.CreateObject("Panel", &root);
            object.AddComponent<Engine::Ui::RectTransform>();
            auto& rect = object.AddComponent<UiToolkit::AdjusterSwitchRectTransform>();
            rect.updateOnlyOnce = onlyOnce;
            rect.InLandscape.SizeDelta = {200, 100};
            auto& position = object.AddComponent<UiToolkit::AdjusterSwitchTransformPosition>();
            position.updateOnlyOnce = onlyOnce;
        }
        // The first frame runs here, so the set-up work it brings stays out of the timed loops.
        Step();
    }
    ~Screen() {
        Tarrow::ServiceLocator<UiToolkit::IGameEventBus>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    }
    void Step() {
        clock->AdvanceSeconds(1.0 / 60);
        world.Step();
    }

    std::shared_ptr<Platform::DeviceProfile> device = std::make_shared<Platform::DeviceProfile>();
    // Must stay declared before world: members are initialized in declaration order, and the
    // lambda that builds world writes this pointer. Declared after it, the nullptr initializer
    // would wipe the pointer out again.
    Engine::ManualClock* clock = nullptr;
    Engine::World world{[this] {
        auto made = std::make_unique<Engine::ManualClock>();
        clock = made.get();
        return made;
    }()};
};

void SteadyFrame(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)), false);
    for (auto _ : state) screen.Step();
    // Each panel carries two switches, hence the factor 2: with 200 panels, one frame counts as
    // 400 items.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(SteadyFrame)->Arg(20)->Arg(200);

void TurnFrame(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        // Swapping the sides turns the screen, so successive iterations alternate between the two
        // orientations and each frame has a turn to answer.
        std::swap(screen.device->ScreenWidth, screen.device->ScreenHeight);
        screen.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(TurnFrame)->Arg(20)->Arg(200);

}  // namespace

// Defines the program's main, so nothing else linked with this file may define one.
BENCHMARK_MAIN();
