#pragma once
// The testers' overlay: a title, a tab list and one page per tab. It finds its pages by itself: Main and
// Info first, then every registered page class by short name (DebugPageRegistry), then external pages in
// the order of their creation. The D key toggles it unless a text field is selected; the settings
// screen's version taps go through OpenMenuWithProductionSecurity, which on a device that is not a debug
// device counts 20 taps before it opens, with only the production pages.

#include <functional>
#include <string>
#include <vector>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/DebugMenu/DebugMenuTab.h"
#include "Tarrow/DebugMenu/DebugMenuTemplate.h"
#include "Tarrow/DebugMenu/DebugPageType.h"
#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Tarrow::DebugMenu {

namespace Pages {
class ExternalPage;
}

class DebugMenuSystem : public SingletonComponent<DebugMenuSystem> {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.DebugMenuSystem")

public:
    static constexpr int ProductionBuildAttemptsCount = 20;
    static constexpr char ToggleKey = 'd';

    // Scene data of the overlay template.
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::Text> Title;
    Engine::Handle<Engine::GameObject> MrecPlaceholder;
    Engine::Handle<Engine::Ui::Button> TabsButton;
    Engine::Handle<Engine::Ui::Button> CloseButton;
    Engine::Handle<Engine::GameObject> TabsContent;
    DebugMenuTemplate TabTemplate;
    DebugMenuTemplate PageTemplate;
    DebugMenuTemplate ButtonItemTemplate;
    DebugMenuTemplate RepeatButtonItemTemplate;
    DebugMenuTemplate ToggleItemTemplate;
    DebugMenuTemplate TextItemTemplate;
    DebugMenuTemplate LongTextTemplate;
    DebugMenuTemplate StateTemplate;
    DebugMenuTemplate DualButtonContainerTemplate;
    DebugMenuTemplate DropdownTemplate;

    void OpenMenu();
    void CloseMenu();
    bool IsOpened() const;
    void SwitchTabs();
    void CloseTabs();
    DebugMenuPage* CreatePage(const DebugPageType& pageType, std::function<void(DebugMenuPage&)> onCreated = {});
    template <class T>
    T* CreatePage() {
        return static_cast<T*>(CreatePage(DebugPageType::Of<T>()));
    }
    Pages::ExternalPage* CreateExternalPage(const std::string& title);
    void OpenMenuWithProductionSecurity();
    void SetAvailableTabs(bool onlyForProduction);
    int SelectFirstAvailableTab();
    void OnTabSelected(int index);
    static bool DebugMenuEnabled();

    const std::vector<Engine::Handle<DebugMenuPage>>& Pages() const { return pages; }
    const std::vector<Engine::Handle<DebugMenuTab>>& Tabs() const { return tabs; }
    int CurrentSelectedPageIndex() const { return currentSelectedPageIndex; }
    int OpenAttempts() const { return openAttemptsCounter; }
    // Whether the pages beyond Main and Info have been created (the first frame after creation).
    bool PagesInstantiated() const { return pagesInstantiated; }

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;

private:
    void InstantiatePages();
    void TriggerOpenMenu();
    static bool InputFieldSelected(Engine::World& world);
    static bool TabVisible(const DebugMenuTab* tab);

    std::vector<Engine::Handle<DebugMenuPage>> pages;
    std::vector<Engine::Handle<DebugMenuTab>> tabs;
    int currentSelectedPageIndex = 0;
    bool selectingTab = false;
    int openAttemptsCounter = 0;
    bool pagesInstantiated = false;
};

}  // namespace Tarrow::DebugMenu
