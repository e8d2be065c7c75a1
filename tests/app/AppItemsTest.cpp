// The item services in the app the person runs: the inventory and the coin store, started with the library.
#include <gmock/gmock.h>

#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/TarrowInitializer.h"

namespace {

using Tarrow::Modules::Inventory::Inventory;

Tarrow::ModuleStatus StatusOf(const std::string& name) {
    const auto module = Tarrow::TarrowInitializer::Find(Tarrow::TarrowInitializer::Instance()->AllModules(), name);
    return module ? module->GetStatus() : Tarrow::ModuleStatus::Error;
}

TEST(AppItemsTest, AFreshInstallGetsItsInitialItemsOnceAndARestartKeepsThem) {
    LogCapture log;
    TempFolder data;
    int undo = 0;
    {
        HeartsApp::App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        EXPECT_EQ(StatusOf("Inventory"), Tarrow::ModuleStatus::Ready);
        EXPECT_EQ(StatusOf("Store"), Tarrow::ModuleStatus::Ready);
        EXPECT_NE(Tarrow::Modules::Store::Store::Instance(), nullptr);
        Inventory* inventory = Inventory::Instance();
        ASSERT_NE(inventory, nullptr);
        EXPECT_EQ(inventory->GetItemsCount("item_background_green"), 1);
        undo = inventory->GetItemsCount("item_undo");
        EXPECT_GT(undo, 0);
        const auto stored = Tarrow::Modules::DataCloud::DataCloud::Instance()->LoadString(Inventory::DataKey);
        ASSERT_TRUE(stored);
        EXPECT_THAT(*stored, ::testing::HasSubstr(R"("InitialItemsAdded":true)"));
        inventory->AddItem("item_coin", 7);
        AppDriver::PastStartUpChecks(app);
        app.Quit();
    }
    HeartsApp::App again(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    Inventory* inventory = Inventory::Instance();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetItemsCount("item_undo"), undo) << "initial items are granted once";
    EXPECT_EQ(inventory->GetItemsCount("item_coin"), 7) << "a grant is kept across a restart";
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

}  // namespace
