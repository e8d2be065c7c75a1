#pragma once
// The overlay of the maker's other games. Opening and closing are idempotent; while open the footer banner
// and the medium rectangle stay hidden, and every opening is reported with the place it came from, its
// close too when no icon was pressed meanwhile. It finds its sibling components when it is created, so it
// goes on its object after them.

#include <memory>
#include <string_view>

#include "Tarrow/Framework/SingletonComponent.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoLocationDefiner.h"
#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

class UiMiniStoreIconsPanelAnimations;

class UiMiniStoreIconsPanel : public SingletonComponent<UiMiniStoreIconsPanel> {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesMiniStore.UiMiniStoreIconsPanel")
public:
    static constexpr std::string_view BanReason = "CP mini store is open";
    using LocationDefiner = Analytics::Interfaces::ICrossPromoLocationDefiner;

    Engine::Signal<> OnOpen{"UiMiniStoreIconsPanel.OnOpen"};
    Engine::Signal<> OnClose{"UiMiniStoreIconsPanel.OnClose"};
    // Set in the scene.
    Engine::Handle<Engine::Ui::Button> close;

    UiMiniStoreIconsPanel();

    bool IsOpened() const { return isOpened_; }
    // A location of none reports "internal". The location must outlive the opening (scene components do).
    void Open(const LocationDefiner* location, bool isIgnoreTimeScale, bool immediately = false);
    void Close(bool isIgnoreTimeScale, bool immediately = false);
    // For scene bindings.
    void OpenPanel() { Open(nullptr, true); }
    void ClosePanel() { Close(true); }

    const Advertisement::Common::AdVisibilityBan& AdBan() const { return _adVisibilityBan; }
    std::string OpenedFromName() const;

protected:
    void OnAwake() override;
    void OnDestruction() override;

private:
    void SetRaycaster(bool enabled);

    bool isOpened_ = false;
    bool _iconClicked = false;
    // Kept as a name: the opener (an icon of the strip, a screen) may be gone by the close.
    std::string _openedFromName;
    Engine::Handle<Engine::Ui::Canvas> _raycaster;
    Engine::Handle<UiMiniStoreIconsPanelAnimations> _animations;
    Advertisement::Common::AdVisibilityBan _adVisibilityBan{std::string(BanReason)};
    int iconClickedToken_ = 0;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
