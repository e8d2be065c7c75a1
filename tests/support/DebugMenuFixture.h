#pragma once
// A debug menu made from its overlay resource on the manual clock, with the gate as Release has it
// unless a test says otherwise; text has no font (metrics only).

#include <memory>
#include <string>

#include "StartupFixture.h"
#include "Tarrow/DebugMenu/DebugMenuOverlay.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/DebugMenuSystemInitializer.h"
#include "engine/Assets/AssetStore.h"
#include "platform/sdk/Crashlytics.h"

class DebugMenuFixture : public StartupFixture {
protected:
    using Menu = Tarrow::DebugMenu::DebugMenuSystem;

    DebugMenuFixture() {
        assets_ = std::make_shared<Engine::AssetStore>(root_.Path());
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(assets_);
        Tarrow::DebugMenu::DebugMenuOverlay::Register(*assets_, nullptr);
        MakeGate(false);
    }
    ~DebugMenuFixture() override { Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr); }

    // The menu with every page created (its first frame run).
    Menu& MakeMenu() {
        Tarrow::Modules::DebugMenuSystem::DebugMenuSystemInitializer::CreateMenu(World());
        Frame();
        return *Menu::Instance();
    }
    static int TabIndex(const Menu& menu, const std::string& title) {
        for (size_t i = 0; i < menu.Pages().size(); ++i)
            if (menu.Pages()[i]->GetPageTitle() == title) return static_cast<int>(i);
        return -1;
    }
    template <class T>
    T& ShowPage(Menu& menu) {
        auto* page = menu.CreatePage<T>();
        menu.OnTabSelected(TabIndex(menu, page->GetPageTitle()));
        if (!menu.IsOpened()) menu.Content->SetActive(true);
        Frame();
        return *page;
    }
    static std::vector<std::string> CrashLog() { return Platform::Sdk::Crashlytics::Instance().LogLines(); }

    std::shared_ptr<Engine::AssetStore> assets_;
};
