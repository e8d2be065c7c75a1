#include <gtest/gtest.h>

#include "DebugMenuFixture.h"
#include "Tarrow/DebugMenu/Pages/LocalizationControllerDebugMenu.h"
#include "Tarrow/DebugMenu/Pages/MainPage.h"
#include "Tarrow/Modules/Firebase/API/FirebaseAPI.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystemDebugMenu.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Utilities/DebugColorHelper.h"

using namespace Tarrow;
using DebugMenu::Pages::MainPage;
using Modules::RemoteConfigSystem::RemoteConfigSystem;
using Modules::RemoteConfigSystem::RemoteConfigSystemDebugMenu;

namespace {

class DebugPagesTest : public DebugMenuFixture {
protected:
    void StartRemoteConfig(const std::string& server) {
        ServerHolds(server);
        Modules::Firebase::FirebaseModule::CreateInstance()->Initialize(
            std::make_shared<Modules::Firebase::API::FirebaseAPI>());
        ThreadManager::Create();
        ASSERT_TRUE(RunUntil([] { return Modules::Firebase::FirebaseModule::Instance()->InitializationFinished(); }));
        RemoteConfigSystem::CreateInstance()->Initialize();
        ASSERT_TRUE(RunUntil([] { return RemoteConfigSystem::Instance()->InitialFetchDone(); }));
    }
};

TEST_F(DebugPagesTest, MainPageSummaryAndModuleLines) {
    EXPECT_EQ(MainPage::GetTarrowStatus(), DebugColorHelper::Yellow("Instance is NULL"));
    TarrowInitializer::ModuleInfo module;
    module.Name = "Sample";
    module.ModuleMessageProvider = [] { return std::string("ok"); };
    module.SetInitializingStatus(ModuleStatus::Ready);
    EXPECT_EQ(MainPage::GetModuleInfo(module), DebugColorHelper::Green("Ready") + DebugColorHelper::White(" ok"));
    module.ModuleMessageProvider = nullptr;
    module.SetInitializingStatus(ModuleStatus::WaitingInitialization);
    EXPECT_EQ(MainPage::GetModuleInfo(module),
              DebugColorHelper::Yellow("WaitingInitialization") + DebugColorHelper::White(""));
    EXPECT_EQ(MainPage::StatusToString(ModuleStatus::Disabled), DebugColorHelper::White("Disabled"));
    EXPECT_EQ(MainPage::StatusToString(ModuleStatus::Initializing), DebugColorHelper::Cyan("Initializing"));
}

TEST_F(DebugPagesTest, LocalizationKeysShowTheirPartAfterTheStar) {
    EXPECT_EQ(DebugMenu::LocalizationControllerDebugMenu::ShownKey("qv_settings*title"), "title");
    EXPECT_EQ(DebugMenu::LocalizationControllerDebugMenu::ShownKey("plain_key"), "plain_key");
}

TEST_F(DebugPagesTest, RemoteConfigValuesAsTheyShow) {
    struct Case {
        std::optional<std::string> Value;
        std::string Shown;
    };
    const Case cases[] = {
        {R"({"a":1,"b":[true]})", "{\n  \"a\": 1,\n  \"b\": [\n    true\n  ]\n}"},
        {"42", "42"},
        {"not json {", "not json {"},
        {"", DebugColorHelper::Red("empty string")},
        {std::nullopt, DebugColorHelper::Red("empty string")},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoteConfigSystemDebugMenu::ShownText(c.Value), c.Shown) << c.Shown;
}

TEST_F(DebugPagesTest, RemoteConfigRebuildsOncePerConfigReadyAndFoldsEachEntry) {
    StartRemoteConfig(R"({"Alpha": "{\"x\":1}"})");
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<RemoteConfigSystemDebugMenu>(menu);
    Frame();
    const int first = page.Rebuilds();
    ASSERT_GE(first, 1);
    for (int shown = 0; shown < 3; ++shown) {
        menu.OnTabSelected(0);
        Frame();
        menu.OnTabSelected(TabIndex(menu, "Remote Config"));
        Frame();
    }
    const int afterShowings = page.Rebuilds();
    RemoteConfigSystem::Instance()->OnConfigReady().Raise();
    EXPECT_EQ(page.Rebuilds(), afterShowings + 1) << "one rebuild per config-ready";

    // Status, Caching, then per key: the key button, a folded "Copy" and a folded value.
    const auto& rows = page.Rows();
    bool sawAlpha = false;
    for (size_t i = 2; i + 2 < rows.size(); i += 3) {
        auto* key = dynamic_cast<DebugMenu::Controls::ButtonControl*>(rows[i].Get());
        auto* value = dynamic_cast<DebugMenu::Controls::TextControl*>(rows[i + 2].Get());
        ASSERT_TRUE(key && value);
        EXPECT_FALSE(value->Owner().ActiveSelf()) << "folded";
        EXPECT_FALSE(rows[i + 1]->Owner().ActiveSelf()) << "folded";
        if (key->LabelText->GetText() != "Alpha") continue;
        sawAlpha = true;
        EXPECT_EQ(value->ValueText->GetText(), "{\n  \"x\": 1\n}");
        key->Click();
        EXPECT_TRUE(value->Owner().ActiveSelf());
    }
    EXPECT_TRUE(sawAlpha);
}

}  // namespace
