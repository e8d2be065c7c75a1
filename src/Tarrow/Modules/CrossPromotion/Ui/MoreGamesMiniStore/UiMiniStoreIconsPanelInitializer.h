#pragma once
// Builds the mini store's icons once the cross-promotion module is ready with games: at most MaxApps in
// portrait, every game in landscape. The count and each game's installed state are fixed then.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

class UiMiniStoreAppIconButton;
class UiMiniStoreIconsPanelAnimations;
class UiMiniStoreIconsPanelFactory;
class UiMiniStoreIconsPanelLayout;

class UiMiniStoreIconsPanelInitializer : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesMiniStore.UiMiniStoreIconsPanelInitializer")
public:
    static constexpr int MaxApps = 6;

    Engine::Signal<> OnInitialize{"UiMiniStoreIconsPanelInitializer.OnInitialize"};
    Engine::Signal<UiMiniStoreAppIconButton&> OnIconClicked{"UiMiniStoreIconsPanelInitializer.OnIconClicked"};

    bool IsInitialized() const { return isInitialized_; }
    UiMiniStoreIconsPanelAnimations* PanelAnimations() const { return animations_.Get(); }
    UiMiniStoreIconsPanelFactory* PanelFactory() const { return factory_.Get(); }
    UiMiniStoreIconsPanelLayout* PanelLayout() const { return layout_.Get(); }

protected:
    void Start() override;

private:
    Engine::Routine Initialize();

    bool isInitialized_ = false;
    Engine::Handle<UiMiniStoreIconsPanelAnimations> animations_;
    Engine::Handle<UiMiniStoreIconsPanelFactory> factory_;
    Engine::Handle<UiMiniStoreIconsPanelLayout> layout_;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
