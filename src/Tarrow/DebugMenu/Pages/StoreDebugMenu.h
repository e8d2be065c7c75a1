#pragma once
// "Store": the coin store's status and, once the store is ready, its assortments and price lists with a
// buy-with-coins button per price entry. The catalogue is rebuilt each time the page shows.

#include <string>
#include <vector>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Tarrow::DebugMenu::Pages {

class StoreDebugMenu : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.StoreDebugMenu")

public:
    std::string GetPageTitle() const override { return "Store"; }

    static std::string GetStatus();
    void UpdateStoreInfo();
    const std::vector<Engine::Handle<Controls::Control>>& ContentList() const { return contentList; }

protected:
    void OnEnable() override;

private:
    void CreateBaseUi();
    Engine::Routine UpdateStoreInfoRoutine();
    template <class T>
    T* Keep(T* row) {
        contentList.emplace_back(row);
        return row;
    }

    bool baseUiCreated = false;
    std::vector<Engine::Handle<Controls::Control>> contentList;
};

}  // namespace Tarrow::DebugMenu::Pages
