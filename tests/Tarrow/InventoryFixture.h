/*
 * Gives tests a working inventory whose time, stored data and remote configuration they control.
 * Started() wires the inventory to the cloud, the clock and the configuration, and Fetch()
 * delivers a configuration before or after that. Advance() moves time and runs a frame, which is
 * how expiry gets noticed. Stored() reads back the saved record, and InventoryEvents turns the
 * raised events into lines that can be compared in order.
 */
#pragma once
// The inventory over the real data cloud and preference store, a fake online time on a hand-set clock and
// a scriptable remote configuration. Restart() drops the world and the store unflushed and starts the
// inventory again from what was saved.
#include <memory>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "FakeOnlineTime.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Time/TimeProvider.h"
#include "platform/android/DesktopAndroid.h"

class InventoryFixture : public StoreFixture {
protected:
    using Inventory = Tarrow::Modules::Inventory::Inventory;

    InventoryFixture() {
        // The clock function reads now through this fixture, so assigning to now changes the time
        // for everything that asks.
        Tarrow::DateTime::SetUtcClock([this] { return now; });
        remoteConfig = std::make_unique<Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake>();
    }
    ~InventoryFixture() override {
        // The world ends while the clock still works; after that the clock is reset, because it
        // holds a pointer to this fixture.
        EndWorld();
        Tarrow::DateTime::SetUtcClock({});
    }

    Tarrow::Modules::DataCloud::DataCloud& Cloud() {
        auto* cloud = Tarrow::Modules::DataCloud::DataCloud::CreateInstance();
        // Several calls in one test share an instance, so it is initialized only while it has no
        // provider yet.
        if (cloud->Cloud() == nullptr) cloud->Initialize();
        return *cloud;
    }
    Inventory& Started() {
        Inventory& inventory = *Inventory::CreateInstance();
        // The inventory gets plain pointers to the cloud and the configuration, so the fixture
        // keeps ownership of both.
        inventory.Initialize(&Cloud(), std::make_shared<Tarrow::TimeProvider>(onlineTime), remoteConfig.get());
        return inventory;
    }
    Inventory& Restart() {
        // The world goes first, since it still holds the old configuration that is replaced below.
        EndWorld();
        StoreFixture::Restart();
        remoteConfig = std::make_unique<Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake>();
        StartWorld();
        return Started();
    }
    std::string Stored() { return Cloud().LoadString(Inventory::DataKey).value_or(""); }
    void Advance(double seconds) {
        // The clock moves before the frame, so that the frame's work already sees the new time.
        now = now.AddSeconds(seconds);
        Frame(seconds);
    }
    // The remote configuration's first fetch with this "InventoryConfig".
    void Fetch(const std::string& inventoryConfig) {
        // The argument is pasted in as raw JSON, so it has to be a complete value.
        remoteConfig->Initialize(R"({"InventoryConfig":)" + inventoryConfig + "}");
    }

    Tarrow::DateTime now = Tarrow::DateTime::FromCivil(2026, 12, 27, 12, 0, 0, Tarrow::DateTimeKind::Utc);
    std::shared_ptr<Tarrow::Modules::OnlineTime::FakeOnlineTime> onlineTime =
        std::make_shared<Tarrow::Modules::OnlineTime::FakeOnlineTime>();
    std::unique_ptr<Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake> remoteConfig;
    Platform::Android::DesktopAndroid android{
        std::make_shared<Platform::DeviceProfile>(Platform::DeviceProfile::Default())};
};

// Records the inventory's events as text lines, in order.
class InventoryEvents {
public:
    // The handlers hold this object's address, so it must neither move nor die while the inventory
    // can still raise events.
    explicit InventoryEvents(Tarrow::Modules::Inventory::IInventory& inventory) {
        inventory.InventoryChanged().Subscribe([this] { lines.push_back("changed"); });
        inventory.ItemAdded().Subscribe(
            [this](const std::string& id, int count) { lines.push_back("added " + id + " " + std::to_string(count)); });
        inventory.ItemRemoved().Subscribe([this](const std::string& id, int count) {
            lines.push_back("removed " + id + " " + std::to_string(count));
        });
        inventory.TempItemAdded().Subscribe([this](const std::string& id, int seconds) {
            lines.push_back("temp added " + id + " " + std::to_string(seconds));
        });
        inventory.TempItemRemoved().Subscribe([this](const std::string& id) { lines.push_back("temp removed " + id); });
    }
    // Taking the lines also empties the list, so each check sees only what happened since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};
