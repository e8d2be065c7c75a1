#pragma once
// The back key of the mini store: while it is open the key closes it, before anything under it.
#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {
class UiMiniStoreIconsPanel;
}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore

namespace Hearts {

class CrossPromoMoreGamesController : public Tarrow::SingletonComponent<CrossPromoMoreGamesController>,
                                      public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.CrossPromoMoreGamesController")
public:
    void OnEscButtonPressed() override;

protected:
    void OnAwake() override;
    void OnDestruction() override;

private:
    Engine::Routine WaitForPanel();
    void OnOpened();
    void OnClosed();

    Engine::Handle<Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel> panel_;
    int openToken_ = 0, closeToken_ = 0;
};

}  // namespace Hearts
