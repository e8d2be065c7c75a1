/*
 * Builds the overlay's pages and tabs and moves between them. Each created page gets a tab at the
 * same position, so `pages[i]` and `tabs[i]` belong together and one index serves both;
 * `currentSelectedPageIndex` is that index for the selected page. OnAwake makes the first two
 * pages and Start the registered ones. Opening first sets which tabs are visible from the
 * debug-device gate, then selects one, then shows the content; a tap on a tab comes back through
 * OnTabSelected.
 */
#include "Tarrow/DebugMenu/DebugMenuSystem.h"

#include <exception>

#include "Tarrow/DebugMenu/DebugMenuPageContent.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/DebugMenu/Pages/ExternalPage.h"
#include "Tarrow/DebugMenu/Pages/InfoPage.h"
#include "Tarrow/DebugMenu/Pages/MainPage.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/InputField.h"
#include "engine/World.h"

namespace Tarrow::DebugMenu {

void DebugMenuSystem::OnAwake() {
    CloseMenu();
    if (auto* close = CloseButton.Get()) close->OnClick().AddListener([this] { CloseMenu(); });
    if (auto* tabsButton = TabsButton.Get()) tabsButton->OnClick().AddListener([this] { SwitchTabs(); });
    for (auto* hidden : {MrecPlaceholder.Get(), TabsContent.Get(), TabTemplate.Object.Get(), PageTemplate.Object.Get()})
        if (hidden) hidden->SetActive(false);
    // No template may sit inside a page.
    for (const DebugMenuTemplate* row :
         {&ButtonItemTemplate, &RepeatButtonItemTemplate, &ToggleItemTemplate, &TextItemTemplate, &LongTextTemplate,
          &StateTemplate, &DualButtonContainerTemplate, &DropdownTemplate}) {
        if (auto* object = row->Object.Get()) {
            object->SetActive(false);
            // A row template left inside the page template would be copied along with it into new
            // pages, so the rows move to the overlay's own object before the first CreatePage
            // below.
            object->SetParent(&Owner());
        }
    }
    CreatePage<Pages::MainPage>();
    CreatePage<Pages::InfoPage>();
}

void DebugMenuSystem::Start() {
    InstantiatePages();
}

void DebugMenuSystem::InstantiatePages() {
    for (const DebugPageType& type : DebugPageRegistry::Sorted()) CreatePage(type);
    pagesInstantiated = true;
    SelectFirstAvailableTab();
}

DebugMenuPage* DebugMenuSystem::CreatePage(const DebugPageType& pageType,
                                           std::function<void(DebugMenuPage&)> onCreated) {
    // One page per exact class: typeid gives the dynamic type, so a derived page does not count as
    // its base. ExternalPage is exempt because several may exist, each with its own title.
    if (pageType.Type != typeid(Pages::ExternalPage))
        for (const auto& page : pages)
            if (DebugMenuPage* existing = page.Get(); existing && std::type_index(typeid(*existing)) == pageType.Type)
                return existing;
    Engine::GameObject* pageTemplate = PageTemplate.Object.Get();
    Engine::GameObject* tabTemplate = TabTemplate.Object.Get();
    if (!pageTemplate || !pageTemplate->Parent() || !tabTemplate || !tabTemplate->Parent() || !pageType.Add) {
        Debug::LogError("DebugMenuSystem: the overlay has no page or tab template; no page " + pageType.ShortName);
        return nullptr;
    }
    Engine::GameObject& copy = PageTemplate.Copy(*pageTemplate->Parent());
    auto* content = copy.GetComponent<DebugMenuPageContent>();
    DebugMenuPage& page = pageType.Add(copy);
    // Runs before ShouldCreatePage and GetPageTitle so that values set here, such as
    // ExternalPage's PageEnabled and PageTitle, are in place when those are asked.
    if (onCreated) onCreated(page);
    page.InjectDependencies(this, content);
    // Rejected before a tab is made, so the two lists stay the same length.
    if (!page.ShouldCreatePage()) {
        copy.SetActive(false);
        GetWorld().Destroy(copy);
        return nullptr;
    }
    const std::string title = page.GetPageTitle();
    Engine::GameObject& tabObject = TabTemplate.Copy(*tabTemplate->Parent());
    tabObject.SetActive(true);
    auto* tab = tabObject.GetComponent<DebugMenuTab>();
    if (tab) {
        if (auto* toggle = tab->Toggle.Get()) toggle->SetIsOnWithoutNotify(false);
        // The size before the push is the new page's index: with Main and Info in place, the next
        // tab gets 2.
        tab->Setup(title, static_cast<int>(pages.size()), page.IsAvailableInProduction(),
                   [this](int index) { OnTabSelected(index); });
    }
    // Pushed even when the component is missing and the pointer null, otherwise later indexes
    // would shift against `pages`.
    tabs.emplace_back(tab);
    copy.SetActive(false);
    pages.emplace_back(&page);
    return &page;
}

Pages::ExternalPage* DebugMenuSystem::CreateExternalPage(const std::string& title) {
    return static_cast<Pages::ExternalPage*>(
        CreatePage(DebugPageType::Of<Pages::ExternalPage>(), [&title](DebugMenuPage& page) {
            auto& external = static_cast<Pages::ExternalPage&>(page);
            external.PageEnabled = true;
            external.PageTitle = title;
        }));
}

void DebugMenuSystem::OnTabSelected(int index) {
    // SetOn below can fire the tab's listener, which calls this method again; the flag drops those
    // nested calls.
    if (selectingTab) return;
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    selectingTab = true;
    const int previous = currentSelectedPageIndex;
    // When previous and index are equal, the page is hidden and shown again, and a toggle that the
    // tap has switched off is switched back on.
    if (previous >= 0 && previous < static_cast<int>(pages.size()))
        if (auto* page = pages[previous].Get()) page->Owner().SetActive(false);
    if (auto* page = pages[index].Get()) page->Owner().SetActive(true);
    if (previous >= 0 && previous < static_cast<int>(tabs.size()))
        if (auto* tab = tabs[previous].Get()) tab->SetOn(false);
    if (auto* tab = tabs[index].Get()) tab->SetOn(true);
    currentSelectedPageIndex = index;
    CloseTabs();
    if (auto* title = Title.Get(); title && pages[index].Get()) title->SetText(pages[index]->GetPageTitle());
    selectingTab = false;
}

bool DebugMenuSystem::TabVisible(const DebugMenuTab* tab) {
    return tab && tab->Owner().ActiveSelf();
}

int DebugMenuSystem::SelectFirstAvailableTab() {
    // The last selected page is kept when its tab is still visible. If page 3 was selected and its
    // tab has just been hidden, the search starts again from 0.
    if (currentSelectedPageIndex >= 0 && currentSelectedPageIndex < static_cast<int>(tabs.size()) &&
        TabVisible(tabs[currentSelectedPageIndex].Get())) {
        OnTabSelected(currentSelectedPageIndex);
        return currentSelectedPageIndex;
    }
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (TabVisible(tabs[i].Get())) {
            OnTabSelected(i);
            return i;
        }
    }
    return -1;
}

void DebugMenuSystem::SetAvailableTabs(bool onlyForProduction) {
    for (const auto& handle : tabs)
        if (auto* tab = handle.Get()) tab->Owner().SetActive(!onlyForProduction || tab->IsAvailableInProduction);
}

void DebugMenuSystem::OpenMenu() {
    SetAvailableTabs(!DebugMenuEnabled());
    if (SelectFirstAvailableTab() == -1) return;
    if (auto* content = Content.Get()) content->SetActive(true);
}

void DebugMenuSystem::CloseMenu() {
    if (auto* content = Content.Get()) content->SetActive(false);
}

bool DebugMenuSystem::IsOpened() const {
    const auto* content = Content.Get();
    return content && content->ActiveSelf();
}

void DebugMenuSystem::SwitchTabs() {
    if (auto* list = TabsContent.Get()) list->SetActive(!list->ActiveSelf());
}

void DebugMenuSystem::CloseTabs() {
    if (auto* list = TabsContent.Get()) list->SetActive(false);
}

bool DebugMenuSystem::DebugMenuEnabled() {
    const auto& gate = DebugMenuRemoteConfig::Instance();
    return gate && gate->IsLocalDebugDevice();
}

void DebugMenuSystem::OpenMenuWithProductionSecurity() {
    // A malformed allow-list must not swallow the tap: the gate keeps its previous list.
    if (const auto& gate = DebugMenuRemoteConfig::Instance()) {
        try {
            gate->UpdateConfigs();
        } catch (const std::exception& error) {
            Debug::LogError(std::string("DebugMenuSystem: the debug-device list could not be read: ") + error.what());
        }
    }
    // On a device that is not a debug one the counter goes from 0 to 20 over twenty calls, each
    // returning here; the 21st falls through. Nothing resets it, so later calls open at once.
    if (!DebugMenuEnabled() && openAttemptsCounter < ProductionBuildAttemptsCount) {
        ++openAttemptsCounter;
        return;
    }
    // Clears the stored switch for the next start; this run's gate keeps the flag it read, so a
    // menu switched off by the user still opens with just the production pages.
    DebugMenuRemoteConfig::StoreDebugDisabled(false);
    OpenMenu();
}

bool DebugMenuSystem::InputFieldSelected(Engine::World& world) {
    const auto* events = Engine::Ui::EventSystem::Find(world);
    const Engine::GameObject* selected = events ? events->CurrentSelected() : nullptr;
    return selected && selected->GetComponent<Engine::Ui::InputField>();
}

void DebugMenuSystem::TriggerOpenMenu() {
    // Without the field check, typing a d into an input would toggle the menu.
    if (!GetWorld().GetKeyboard().GetKeyDown(ToggleKey) || InputFieldSelected(GetWorld())) return;
    if (IsOpened())
        CloseMenu();
    else
        OpenMenu();
}

void DebugMenuSystem::Update() {
    TriggerOpenMenu();
}

}  // namespace Tarrow::DebugMenu
