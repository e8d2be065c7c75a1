#pragma once
// "Cross Promo": a button opens the mini store; the platform database, the module's providers, its round-robin position and its sorted
// list with each game's installed state; a button logs a "cp_sorting_provider" value that shows every
// local game in the local order.

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoLocationDefiner.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {
class UiMiniStoreIconsPanel;
}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore

namespace Tarrow::Modules::CrossPromotion {

class CrossPromoDebugMenu : public DebugMenu::DebugMenuPage, public Analytics::Interfaces::ICrossPromoLocationDefiner {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.CrossPromoDebugMenu")

public:
    std::string GetPageTitle() const override { return "Cross Promo"; }
    std::string LocationName() const override { return "CpDebugMenu"; }

    // The page's long text as it reads now.
    static std::string DataText();
    // The logged value of "Dump RCSortingProvider structure"; "{}" without a module.
    static std::string SortingProviderDump();

    // Animated, ignoring the time scale, with this page as the location.
    void OpenMiniStore();

protected:
    void Start() override;

private:
    // Found once in the scene.
    Engine::Handle<Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel> miniStore_;
};

}  // namespace Tarrow::Modules::CrossPromotion
