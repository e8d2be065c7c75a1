/*
 * Gives tests a world they can step by hand while recording fakes stand in for the services around
 * it. The fixture's constructor puts the fakes into the ServiceLocator slots, the test changes
 * their state and steps time with Frames, and the destructor empties the slots. FakeVip and
 * FakeInventory hold callbacks and run them on request, while FakeGameEventBus passes events on to
 * subscribed components. The two ads services are registered only when a test calls
 * ProvideAdsServices, so a test can also run without them.
 */
#pragma once
// A headless world on a manual clock, with the device profile and the game-side services the toolkit
// reaches through its interfaces filled by small fakes. Every slot is emptied again after each test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/IPreferenceStore.h"
#include "Tarrow/Logging/InMemoryPreferenceStore.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/DeviceProfile.h"
#include "platform/LogSink.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/Services/IAdsAvailableChangeListener.h"
#include "ui_toolkit/Services/IGameEventBus.h"
#include "ui_toolkit/Services/ILandscapeChangeListener.h"
#include "ui_toolkit/Services/INoAdsItemSource.h"
#include "ui_toolkit/Services/ISoundSetting.h"
#include "ui_toolkit/Services/ITableTaskPause.h"
#include "ui_toolkit/Services/IVipNoAdsSource.h"

namespace SwitchingTests {

using Tarrow::ServiceLocator;

// Holds raw pointers and owns nothing, so a component has to unsubscribe before it is destroyed.
// Events reach a subscriber only if it implements the matching listener interface, which the
// dynamic_cast finds out.
class FakeGameEventBus : public UiToolkit::IGameEventBus {
public:
    void Subscribe(Engine::Component& component) override { subscribers.push_back(&component); }
    // std::erase drops every equal pointer, so one call also undoes a double subscription, and an
    // unknown component changes nothing.
    void Unsubscribe(Engine::Component& component) override { std::erase(subscribers, &component); }
    void EmitLandscapeChange(bool isLandscape) override {
        landscapeEvents.push_back(isLandscape);
        // The loop runs over a copy because a listener may subscribe or unsubscribe while it is
        // called, which would invalidate iterators into the member. A component removed during the
        // event is still called from the copy, so it must stay alive until the loop ends.
        for (Engine::Component* component : std::vector(subscribers))
            if (auto* listener = dynamic_cast<UiToolkit::ILandscapeChangeListener*>(component))
                listener->OnLandscapeChange(isLandscape);
    }
    void EmitAdsAvailableChange(bool isAds) override {
        adsEvents.push_back(isAds);
        for (Engine::Component* component : std::vector(subscribers))
            if (auto* listener = dynamic_cast<UiToolkit::IAdsAvailableChangeListener*>(component))
                listener->OnAdsAvailableChange(isAds);
    }

    std::vector<Engine::Component*> subscribers;
    std::vector<bool> landscapeEvents;
    std::vector<bool> adsEvents;
};

struct FakeSoundSetting : UiToolkit::ISoundSetting {
    bool IsSound() const override { return on; }
    bool on = true;
};

struct FakeTaskPause : UiToolkit::ITableTaskPause {
    void Pause() override { ++counter; }
    void Resume() override {
        // Surplus calls are ignored instead of going negative: Resume followed by Pause leaves the
        // counter at 1, not 0.
        if (counter > 0) --counter;
    }
    int counter = 0;
};

struct FakeVip : UiToolkit::IVipNoAdsSource {
    bool IsNoAds() const override { return noAds; }
    void SubscribeVipGranted(std::function<void(const std::string&)> listener) override {
        listeners.push_back(std::move(listener));
    }
    // The flag is set before the listeners run, so one that asks IsNoAds from its callback gets
    // the new answer. The same id is sent either way, so Grant(false) plays a grant that does not
    // remove ads.
    void Grant(bool withNoAds) {
        noAds = withNoAds;
        for (auto& listener : listeners) listener("vip_week");
    }
    bool noAds = false;
    // There is no way to unsubscribe, so whatever a callback captures must outlive the last Grant.
    std::vector<std::function<void(const std::string&)>> listeners;
};

struct FakeInventory : UiToolkit::INoAdsItemSource {
    bool HasNoAdsItem() const override { return hasItem; }
    void SubscribeInventoryChanged(std::function<void()> listener) override {
        listeners.push_back(std::move(listener));
    }
    // Listeners are called even when the value stays the same, which lets a test send a change
    // that alters nothing.
    void Change(bool withItem) {
        hasItem = withItem;
        for (auto& listener : listeners) listener();
    }
    bool hasItem = false;
    std::vector<std::function<void()>> listeners;
};

class SwitchingFixture : public ::testing::Test {
protected:
    SwitchingFixture() {
        Platform::LogSink::Instance().SetEcho(false);
        ServiceLocator<Platform::DeviceProfile>::SetInstance(device);
        ServiceLocator<UiToolkit::IGameEventBus>::SetInstance(bus);
        ServiceLocator<UiToolkit::ISoundSetting>::SetInstance(sound);
        ServiceLocator<UiToolkit::ITableTaskPause>::SetInstance(tasks);
        ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(store);
        UiToolkit::AdjusterDataProvider::ResetForTests();
        UiToolkit::BannerHeightProvider::ResetForNewProcess();
    }
    // This body runs before the members are destroyed, so the world and its components are torn
    // down with the slots already cleared.
    ~SwitchingFixture() override {
        ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        ServiceLocator<UiToolkit::IGameEventBus>::SetInstance(nullptr);
        ServiceLocator<UiToolkit::ISoundSetting>::SetInstance(nullptr);
        ServiceLocator<UiToolkit::ITableTaskPause>::SetInstance(nullptr);
        ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(nullptr);
        UiToolkit::BannerHeightProvider::ResetForNewProcess();
        // These two are cleared whether or not the test called ProvideAdsServices, so they cannot
        // leak into the next one.
        ServiceLocator<UiToolkit::IVipNoAdsSource>::SetInstance(nullptr);
        ServiceLocator<UiToolkit::INoAdsItemSource>::SetInstance(nullptr);
        UiToolkit::AdjusterDataProvider::ResetForTests();
    }

    void SetScreen(int width, int height) {
        device->ScreenWidth = width;
        device->ScreenHeight = height;
    }
    // Assigns into the existing object, so the pointer given to the locator stays the current one.
    // It replaces the whole profile, so call SetScreen afterwards if both are needed.
    void UseProfile(const std::string& name) {
        *device = Platform::DeviceProfile::Load(HEARTS_DEVICES_DIR, name);
    }
    // The clock moves first so that each step already sees the new time. With the default,
    // Frames(30) covers half a second.
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            clock->AdvanceSeconds(seconds);
            world.Step();
        }
    }
    // Both ads services exist from the start, so the provider's first check comes at its start.
    void ProvideAdsServices() {
        ServiceLocator<UiToolkit::IVipNoAdsSource>::SetInstance(vip);
        ServiceLocator<UiToolkit::INoAdsItemSource>::SetInstance(inventory);
    }

    std::shared_ptr<Platform::DeviceProfile> device = std::make_shared<Platform::DeviceProfile>();
    std::shared_ptr<FakeGameEventBus> bus = std::make_shared<FakeGameEventBus>();
    std::shared_ptr<FakeSoundSetting> sound = std::make_shared<FakeSoundSetting>();
    std::shared_ptr<FakeTaskPause> tasks = std::make_shared<FakeTaskPause>();
    std::shared_ptr<Tarrow::InMemoryPreferenceStore> store =
        std::make_shared<Tarrow::InMemoryPreferenceStore>();
    std::shared_ptr<FakeVip> vip = std::make_shared<FakeVip>();
    std::shared_ptr<FakeInventory> inventory = std::make_shared<FakeInventory>();
    // Not owned; the world holds the clock. It must be declared before world, because MakeClock
    // sets it while world is being initialized, and a later declaration would reset it to null.
    Engine::ManualClock* clock = nullptr;
    Engine::World world{MakeClock()};

private:
    std::unique_ptr<Engine::Clock> MakeClock() {
        auto made = std::make_unique<Engine::ManualClock>();
        clock = made.get();
        return made;
    }
};

}  // namespace SwitchingTests
