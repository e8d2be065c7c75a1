#pragma once
// Fills the strip once the cross-promotion module is ready (with or without games), once for the life of
// the object: one icon per game, installed games launching, the others doing the default operation.

#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/IMoreGamesIconsDebug.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class UiMoreGamesIconsPanelAnimations;
class UiMoreGamesIconsPanelFactory;

class UiMoreGamesIconsPanelInitializer : public Engine::Component, public IMoreGamesIconsDebug {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesIconsPanel.UiMoreGamesIconsPanelInitializer")
public:
    Engine::Signal<> OnInitialize{"UiMoreGamesIconsPanelInitializer.OnInitialize"};
    bool iconsWithShadow = true;
    // Set in the scene; 0 leaves presses on games that are not installed without effect.
    ClickOperationType defaultOperationType{};

    UiMoreGamesIconsPanelInitializer() { OnInitialize.Subscribe([] {}); }

    bool IsInitialized() const { return isInitialized_; }
    ClickOperationType GetClickOperationType() const override { return defaultOperationType; }
    bool IconsWithShadow() const override { return iconsWithShadow; }
    UiMoreGamesIconsPanelAnimations* PanelAnimations() const { return animations_.Get(); }
    UiMoreGamesIconsPanelFactory* PanelFactory() const { return factory_.Get(); }

protected:
    void Start() override;

private:
    Engine::Routine Initialize();

    bool isInitialized_ = false;
    Engine::Handle<UiMoreGamesIconsPanelAnimations> animations_;
    Engine::Handle<UiMoreGamesIconsPanelFactory> factory_;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
