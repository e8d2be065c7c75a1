#pragma once
// A world on a manual clock with the game record and the real item services: the inventory over a data
// cloud stand-in, the coin store with its price lists from a scripted remote configuration, and a settable
// VIP service. The theme catalogue is the app's own.
#include <memory>
#include <string>

#include "StoreFixture.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "VipStatusFake.h"
#include "TimeProviderMock.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Text/Font.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "game/record/GameData.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/items/PlayerType.h"
#include "game/items/StoreHelper.h"
#include "game/View/TableLook.h"

class ItemServicesFixture : public StoreFixture {
protected:
    ItemServicesFixture() {
        // Cleared here and again in the destructor, so that nothing cached by one test reaches the
        // next.
        Hearts::StoreHelper::ResetCacheForTests();
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(assets);
        World().CreateObject("GameEventsDispatcher").AddComponent<Hearts::GameEventsDispatcher>();
        data = &World().CreateObject("GameData").AddComponent<Hearts::GameData>();
        data->Config = Hearts::GameConfig::Load(std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json");
        data->InitializeState();
        inventory = Tarrow::Modules::Inventory::Inventory::CreateInstance();
        // The cloud and the remote configuration go in as bare pointers to this fixture's members,
        // so they must not be used once the fixture is gone.
        inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remoteConfig);
        store = Tarrow::Modules::Store::StoreModule::CreateInstance();
        Tarrow::ServiceLocator<Tarrow::Modules::VipStatus::IVipStatus>::SetInstance(vip);
    }
    ~ItemServicesFixture() override {
        Tarrow::Modules::Store::Store::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::Modules::VipStatus::IVipStatus>::SetInstance(nullptr);
        // The world ends here and not in a base destructor, which would run after this class's
        // members are destroyed. The asset store is still registered at this point.
        EndWorld();
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
        Hearts::StoreHelper::ResetCacheForTests();
    }

    // The store starts and reads this regular price list ("id": price, ...).
    void StartStore(const std::string& regularPrices) {
        store->Initialize(inventory, &remoteConfig);
        // An aliasing pointer with an empty owner: it points at the store but never deletes it, so
        // clearing the instance later frees nothing.
        Tarrow::Modules::Store::Store::SetInstance(std::shared_ptr<Tarrow::Modules::Store::IStore>(
            std::shared_ptr<Tarrow::Modules::Store::IStore>(), store));
        // The entries are pasted between the brackets as they are, so several need commas between
        // them and none after the last.
        remoteConfig.Initialize(R"({"StoreConfig":{"PriceLists":[{"PriceListId":"price_list_regular","Items":[)" +
                                regularPrices + "]}]}}");
    }
    // Price("a", 100) gives {"ItemId":"a","Count":1,"Price":100}. The id is not escaped, so it
    // must hold no quotes or backslashes.
    static std::string Price(const std::string& id, int price) {
        return R"({"ItemId":")" + id + R"(","Count":1,"Price":)" + std::to_string(price) + "}";
    }

    // A UI canvas of the portrait reference size with the event system.
    Engine::GameObject& MakeCanvas() {
        World().CreateObject("UiEventSystem").AddComponent<Engine::Ui::EventSystem>();
        auto& canvas = World().CreateObject("Canvas");
        canvas.AddComponent<Engine::Ui::RectTransform>();
        canvas.AddComponent<Engine::Ui::Canvas>();
        canvas.AddComponent<Engine::Ui::CanvasScaler>().SetReferenceResolution(
            {Hearts::TableLook::OverlayReferenceWidth, Hearts::TableLook::OverlayReferenceHeight});
        return canvas;
    }

    std::shared_ptr<Engine::AssetStore> assets = std::make_shared<Engine::AssetStore>(HEARTS_BUILD_ASSETS_DIR);
    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    std::shared_ptr<Tarrow::Modules::VipStatus::VipStatusFake> vip =
        std::make_shared<Tarrow::Modules::VipStatus::VipStatusFake>();
    // Owned by the world's GameData object, so it is valid only until EndWorld.
    Hearts::GameData* data = nullptr;
    Hearts::PlayerType playerType = Hearts::PlayerType::Free;
    Tarrow::Modules::Inventory::Inventory* inventory = nullptr;
    Tarrow::Modules::Store::StoreModule* store = nullptr;
};
