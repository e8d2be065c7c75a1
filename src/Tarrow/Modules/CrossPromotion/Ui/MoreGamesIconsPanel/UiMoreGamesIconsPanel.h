#pragma once
// The strip of the maker's games under the end-of-game panel. Open and close are idempotent; the strip
// itself reports nothing (its icons report their impressions). It finds its sibling components when it is
// created, so it goes on its object after them.

#include <functional>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class UiMoreGamesIconsPanelAnimations;
class UiMoreGamesIconsPanelInitializer;

class UiMoreGamesIconsPanel : public SingletonComponent<UiMoreGamesIconsPanel> {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesIconsPanel.UiMoreGamesIconsPanel")
public:
    Engine::Signal<> OnOpen{"UiMoreGamesIconsPanel.OnOpen"};
    Engine::Signal<> OnClose{"UiMoreGamesIconsPanel.OnClose"};

    UiMoreGamesIconsPanel();

    bool IsOpen() const { return isOpen_; }
    bool IsInitialized() const;
    // The initializer's event; none without an initializer (token 0).
    int SubscribeOnInitialize(std::function<void()> listener);
    void UnsubscribeOnInitialize(int token);

    void Open(bool isIgnoreTimeScale, bool immediately = false);
    void Close(bool isIgnoreTimeScale, bool immediately = false);
    void OpenPanel() { Open(true); }
    void ClosePanel() { Close(true); }

protected:
    void OnAwake() override;

private:
    bool isOpen_ = false;
    Engine::Handle<UiMoreGamesIconsPanelAnimations> _animations;
    Engine::Handle<UiMoreGamesIconsPanelInitializer> _initializer;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
