#pragma once
// The panels' scene with the library inventory behind both the undo button and the controller's charges,
// a scripted rewarded video, recorded native notices and "StoreRewardedVideo" read from a scripted
// remote configuration.
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PanelsFixture.h"
#include "RecordingNativePopups.h"
#include "Tarrow/Modules/NativePopups/INativePopups.h"
#include "Tarrow/Adapters/IRewardedAd.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "FakeOnlineTime.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Time/TimeProvider.h"
#include "game/items/VirtualGoodsGiver.h"

// Keeps the actions of a shown video until the test rewards or cancels it.
class ScriptedRewarded final : public Tarrow::IRewardedAd {
public:
    bool IsAvailable() const override { return loaded; }
    bool Show(RewardedActions actions) override {
        ++shows;
        if (!loaded) return false;
        pending = std::move(actions);
        return true;
    }
    void Reward() {
        if (pending.OnRewardUser) pending.OnRewardUser();
    }
    void Cancel() {
        if (pending.OnAdCancelled) pending.OnAdCancelled();
    }
    bool loaded = true;
    int shows = 0;
    RewardedActions pending;
};

class RewardsFixture : public PanelsFixture {
protected:
    using Inventory = Tarrow::Modules::Inventory::Inventory;

    RewardsFixture() {
        // The charges come from the library inventory the test starts, not the table's double.
        Tarrow::ServiceLocator<Tarrow::Modules::Inventory::IInventory>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::IRewardedAd>::SetInstance(rewarded);
        Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(notices);
        remoteConfig.Initialize(
            R"({"StoreRewardedVideo":{"RewardedVideo":[{"ItemId":"item_undo","Count":3}],"GameStart":[]}})");
        Hearts::VirtualGoodsGiver::ResetCacheForTests();
        Hearts::VirtualGoodsGiver::Config(&remoteConfig);
    }
    ~RewardsFixture() override {
        world_.reset();
        Hearts::VirtualGoodsGiver::ResetCacheForTests();
        Tarrow::ServiceLocator<Tarrow::IRewardedAd>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(nullptr);
    }

    // The inventory starts before the scene, as the library starts before the game scene loads.
    void OpenWith(const std::map<std::string, int>& items, bool undoTutorial = false) {
        auto* cloud = Tarrow::Modules::DataCloud::DataCloud::CreateInstance();
        if (cloud->Cloud() == nullptr) cloud->Initialize();
        Inventory& inventory = *Inventory::CreateInstance();
        inventory.Initialize(cloud, std::make_shared<Tarrow::TimeProvider>(onlineTime), &remoteConfig);
        for (const auto& [id, count] : items) inventory.AddItem(id, count);
        Tarrow::ThreadManager::Create();
        OpenPanels(undoTutorial);
    }
    Inventory& Items() { return *Inventory::Instance(); }
    int Held(const char* id) { return Items().GetItemsCount(id); }

    std::shared_ptr<ScriptedRewarded> rewarded = std::make_shared<ScriptedRewarded>();
    std::shared_ptr<RecordingNativePopups> notices = std::make_shared<RecordingNativePopups>();
    std::shared_ptr<Tarrow::Modules::OnlineTime::FakeOnlineTime> onlineTime =
        std::make_shared<Tarrow::Modules::OnlineTime::FakeOnlineTime>();
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
};
