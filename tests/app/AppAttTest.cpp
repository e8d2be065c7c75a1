// The tracking-prompt decision in the app a person runs: decided Disabled and Ready during the library
// start, with the inputs for the next launch cached and followed as they change.
#include <gmock/gmock.h>

#include "AppDriver.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/TarrowInitializer.h"

namespace {

using Tarrow::Modules::Att::AttManager;
using Tarrow::Modules::Att::AttManagerDependencyHandler;
using Tarrow::Modules::Att::AttStatus;
using Data = AttManagerDependencyHandler::Data;

// Starts the app twice on one data folder and checks the tracking decision together with the
// inputs cached for the next launch. The first run also adds an item and sees the cache follow,
// and the second must find a known user, the same decision and the changed inputs.
Tarrow::ModuleStatus StatusOf(const std::string& name) {
    const auto module = Tarrow::TarrowInitializer::Find(Tarrow::TarrowInitializer::Instance()->AllModules(), name);
    // An unknown name gives Error, so a check for Ready fails instead of reading through null.
    return module ? module->GetStatus() : Tarrow::ModuleStatus::Error;
}

TEST(AppAttTest, TheStartDecidesDisabledAndTheNextLaunchFindsTheCachedInputs) {
    TempFolder data;
    {
        HeartsApp::App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        EXPECT_EQ(StatusOf("ATT"), Tarrow::ModuleStatus::Ready);
        AttManager* att = AttManager::Instance();
        ASSERT_NE(att, nullptr);
        EXPECT_EQ(att->CurrentAttStatus(), AttStatus::Disabled);
        EXPECT_EQ(att->ProviderVersion(), "AndroidAttProvider");
        EXPECT_TRUE(att->IsNewUser());
        AppDriver::PastStartUpChecks(app);
        EXPECT_EQ(AttManagerDependencyHandler::CachedData(), (Data{true, false, false}))
            << "once the remote configuration, VIP and the inventory have answered";

        Tarrow::Modules::Inventory::Inventory::Instance()->AddItem("item_no_ads", 1);
        // Only the third value turns true, and no step is run in between, so the cache is updated
        // within the AddItem call.
        EXPECT_EQ(AttManagerDependencyHandler::CachedData(), (Data{true, false, true}));
        app.Quit();
    }
    HeartsApp::App again(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    EXPECT_EQ(StatusOf("ATT"), Tarrow::ModuleStatus::Ready);
    EXPECT_FALSE(AttManager::Instance()->IsNewUser()) << "the custom events were stored on the first launch";
    EXPECT_EQ(AttManager::Instance()->CurrentAttStatus(), AttStatus::Disabled);
    // The item was added in the first run, so its flag must still be set after the restart.
    EXPECT_EQ(AttManagerDependencyHandler::CachedData(), (Data{true, false, true}));
    again.Quit();
}

}  // namespace
