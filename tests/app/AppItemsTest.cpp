// The item services in the app the person runs: the inventory and the coin store, started with the library.
#include <gmock/gmock.h>

#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "Tarrow/TarrowInitializer.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "game/record/GameData.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/sdk/Subscriptions.h"
#include "ui_toolkit/Services/INoAdsItemSource.h"
#include "ui_toolkit/Services/IVipNoAdsSource.h"

namespace {

using Tarrow::Modules::Inventory::Inventory;

// Exercises the inventory, the store, the stored theme and the subscription plans across whole app
// runs. Three of the tests open the app twice on one data folder, the first run in its own block
// so that it is gone before the second starts, and compare what the second finds. The last writes
// its subscription file before the app is built. StatusOf reports a module that is not found as
// Error, so a check for Ready fails for a missing module too.
Tarrow::ModuleStatus StatusOf(const std::string& name) {
    const auto module = Tarrow::TarrowInitializer::Find(Tarrow::TarrowInitializer::Instance()->AllModules(), name);
    return module ? module->GetStatus() : Tarrow::ModuleStatus::Error;
}

TEST(AppItemsTest, AFreshInstallGetsItsInitialItemsOnceAndARestartKeepsThem) {
    LogCapture log;
    TempFolder data;
    // Lives outside the block so that the count from the first run can be compared after the
    // restart.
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
        // The restart check depends on this: if the count were 0, granting the items twice would
        // look the same as granting them once.
        EXPECT_GT(undo, 0);
        // Read back through the data cloud, not the inventory, to show that the grant was recorded
        // under the inventory's key.
        const auto stored = Tarrow::Modules::DataCloud::DataCloud::Instance()->LoadString(Inventory::DataKey);
        ASSERT_TRUE(stored);
        EXPECT_THAT(*stored, ::testing::HasSubstr(R"("InitialItemsAdded":true)"));
        // Finding exactly 7 after the restart also shows that neither start adds coins of its own.
        inventory->AddItem("item_coin", 7);
        AppDriver::PastStartUpChecks(app);
        app.Quit();
    }
    HeartsApp::App again(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    // Looked up again, since the app that the earlier pointer was taken from has been destroyed.
    Inventory* inventory = Inventory::Instance();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetItemsCount("item_undo"), undo) << "initial items are granted once";
    EXPECT_EQ(inventory->GetItemsCount("item_coin"), 7) << "a grant is kept across a restart";
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

TEST(AppItemsTest, TheGameStartAwardTopsUndoUpAndAKilledProcessKeepsEveryGrant) {
    TempFolder data;
    {
        HeartsApp::App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        Inventory* inventory = Inventory::Instance();
        ASSERT_NE(inventory, nullptr);
        // Removes however many the initial grant gave, so the 3 awaited below can only come from
        // the game start.
        inventory->RemoveItem("item_undo", inventory->GetItemsCount("item_undo"));
        Hearts::GameController::Instance()->StartGame();
        // The award is polled for, up to 400 frames, because it need not have arrived when
        // StartGame returns.
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return inventory->GetItemsCount("item_undo") == 3; }))
            << "a game started without undo charges tops them up to the award's 3";
        inventory->AddItem("item_coin", 5);
        inventory->AddTemporaryItem("item_no_ads", 3600, true);
        AppDriver::PastStartUpChecks(app);
        // Gone without a quit, as a killed process: only what reached the disk remains.
    }
    HeartsApp::App again(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    Inventory* inventory = Inventory::Instance();
    EXPECT_EQ(inventory->GetItemsCount("item_undo"), 3);
    EXPECT_EQ(inventory->GetItemsCount("item_coin"), 5);
    // Stops the test on any other size, so the element read next exists.
    ASSERT_EQ(inventory->GetTemporaryItems().size(), 1u);
    EXPECT_EQ(inventory->GetTemporaryItems()[0].ItemId, "item_no_ads");
    // Asks the service that the toolkit uses, so the restored item must take effect and not merely
    // be listed.
    const auto* noAds = Tarrow::ServiceLocator<UiToolkit::INoAdsItemSource>::Instance().get();
    ASSERT_NE(noAds, nullptr);
    EXPECT_TRUE(noAds->HasNoAdsItem());
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

TEST(AppItemsTest, AnUnusableStoredThemeIsReplacedOnceTheItemServicesAreReady) {
    LogCapture log;
    TempFolder data;
    // A debug device keeps the engine log on in every build, so the log check below can fail in each.
    {
        HeartsApp::App app(AppDriver::DebugDeviceSetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        AppDriver::PastStartUpChecks(app);
        // Set with no frame between it and Quit, so the first run gets no further step in which to
        // replace the value.
        Hearts::GameData::Instance()->State->CardBackItem = "item_cardback_gone";
        app.Quit();
    }
    HeartsApp::App again(AppDriver::DebugDeviceSetupFor(data));
    again.Start();
    // Polled from the start, before the table is opened; the game data and its state are tested
    // first because early frames may have neither.
    ASSERT_TRUE(AppDriver::RunUntil(again, [] {
        const auto* game = Hearts::GameData::Instance();
        return game && game->State && game->State->CardBackItem == "item_cardback_blue";
    })) << "the first owned card back";
    EXPECT_EQ(StatusOf("VIP Status"), Tarrow::ModuleStatus::Ready);
    ASSERT_TRUE(AppDriver::OpenTable(again));
    ASSERT_TRUE(Platform::LogSink::Instance().IsEnabled());
    // The capture was created before the first app, so messages from both runs are searched.
    for (const auto& entry : log.Take())
        EXPECT_EQ(entry.Message.find("No hook handler for"), std::string::npos) << entry.Message;
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

TEST(AppItemsTest, TheSubscriptionFileDecidesPlansAndPlayerType) {
    TempFolder data;
    const std::string folder = Platform::DataFolders::UnderRoot(data.Path()).DataPath();
    // No app has run in this folder yet, so the test makes the subfolder itself before writing
    // into it.
    ASSERT_TRUE(Platform::Files::CreateDirectories(folder + "/sdk"));
    ASSERT_TRUE(Platform::Files::WriteText(folder + "/" + Platform::Sdk::Subscriptions::kFileName,
                                           R"({"ActivePlans":["vip_monthly"],"PlayerType":"Vip"})"));
    HeartsApp::App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    EXPECT_TRUE(Hearts::GameController::Instance()->IsUndoFree());
    // The same file is checked at two ends: free undo in the game above, and no ads in the toolkit
    // here.
    const auto* vip = Tarrow::ServiceLocator<UiToolkit::IVipNoAdsSource>::Instance().get();
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->IsNoAds()) << "the shipped VIP configuration's plan has no ads";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
