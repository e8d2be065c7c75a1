#pragma once
// The panels' scene with the library inventory behind both the undo button and the controller's charges,
// the ad module over a scripted rewarded unit, recorded native notices and "StoreRewardedVideo" read from a scripted
// remote configuration.
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PanelsFixture.h"
#include "RecordingNativePopups.h"
#include "Tarrow/Modules/NativePopups/INativePopups.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "FakeOnlineTime.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Time/TimeProvider.h"
#include "game/items/VirtualGoodsGiver.h"

class RewardsFixture : public PanelsFixture {
protected:
    using Inventory = Tarrow::Modules::Inventory::Inventory;

    RewardsFixture() {
        // The charges come from the library inventory the test starts, not the table's double.
        Tarrow::ServiceLocator<Tarrow::Modules::Inventory::IInventory>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(notices);
        remoteConfig.Initialize(
            R"({"StoreRewardedVideo":{"RewardedVideo":[{"ItemId":"item_undo","Count":3}],"GameStart":[]}})");
        Hearts::VirtualGoodsGiver::ResetCacheForTests();
        Hearts::VirtualGoodsGiver::Config(&remoteConfig);
    }
    ~RewardsFixture() override {
        world_.reset();
        Hearts::VirtualGoodsGiver::ResetCacheForTests();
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
        rewarded = StartAds().rewarded.get();
    }
    // The unit's reports as the ad layer makes them. The reward alone may come from another thread.
    void RewardVideo() {
        if (rewarded->callbacks.OnRewardUser) rewarded->callbacks.OnRewardUser();
    }
    void CancelVideo() {
        if (rewarded->callbacks.OnAdCanceled) rewarded->callbacks.OnAdCanceled();
    }
    void CloseVideo() {
        if (rewarded->callbacks.OnAdClosed) rewarded->callbacks.OnAdClosed(false);
    }
    Inventory& Items() { return *Inventory::Instance(); }
    int Held(const char* id) { return Items().GetItemsCount(id); }

    FakeRewardedUnit* rewarded = nullptr;
    std::shared_ptr<RecordingNativePopups> notices = std::make_shared<RecordingNativePopups>();
    std::shared_ptr<Tarrow::Modules::OnlineTime::FakeOnlineTime> onlineTime =
        std::make_shared<Tarrow::Modules::OnlineTime::FakeOnlineTime>();
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
};
