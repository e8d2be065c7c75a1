#pragma once
// The themes screen of the utility sheet: a tab per theme kind, each a grid of thumbnails built at the first
// activation from the theme catalogue. Only items priced in the regular price list are offered, cheapest
// first (equal prices keep the catalogue's order); a price above 0 reserves an item for VIP players.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Sprite.h"
#include "engine/Ui/UiTemplate.h"
#include "game/items/PlayerType.h"
#include "game/items/ThemeItemType.h"
#include "screens/sheet/UiUtilityPanel.h"
#include "screens/themes/UiUtilityThemesItem.h"

namespace Hearts {

class ThemeIcons;
class UiUtilityVip;

class UiUtilityThemes : public UiUtilityPanel {
    ENGINE_TYPE_NAME("Hearts.UiUtilityThemes")
public:
    struct TabButton {
        ThemeItemType ItemType = ThemeItemType::Backgrounds;
        Engine::Handle<Engine::Ui::Button> Btn;
        Engine::Handle<Engine::Ui::Image> BtnImage;
        Engine::Handle<Engine::GameObject> Content;
        Engine::Handle<Engine::Ui::ScrollRect> Scroll;
        Engine::Handle<Engine::Ui::RectTransform> ListRoot;
        // The thumbnail left in the layout as the pattern, and the builder of its copies.
        Engine::Handle<UiUtilityThemesItem> ListTemplate;
        std::shared_ptr<Engine::Ui::UiTemplate> ListTemplateCopy;
    };

    std::vector<TabButton> Tabs;
    // Sells what a locked thumbnail holds.
    Engine::Handle<UiUtilityVip> vipPanel;
    // The tab buttons' looks: our tabs are plain shapes, so a colour each.
    Engine::Ui::Color TabActiveIcon{1, 1, 1, 1};
    Engine::Ui::Color TabInactiveIcon{1, 1, 1, 0.4f};
    std::vector<Engine::Handle<UiUtilityThemesItem>> itemsUi;
    // Who the player is, from outside the game; the game controller's answer when none is set.
    std::function<PlayerType()> PlayerTypeSource;

    void OnOpenTab(const TabButton& tab);
    void OnBuyItem(const std::string& itemId, ThemeItemType itemType);
    void OnUseItem(const std::string& itemId, ThemeItemType itemType);
    void UseItem(const std::string& itemId, ThemeItemType itemType);
    void RefreshAllPages();
    UiUtilityPanelType GetPanelType() const override { return UiUtilityPanelType::Themes; }
    void OnShown() override;

    PlayerType CurrentPlayerType() const;
    const std::shared_ptr<ThemeIcons>& Icons() const { return icons_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Item>
    void CreateThumbnails(const std::vector<Item>& items, ThemeItemType kind);

    std::shared_ptr<ThemeIcons> icons_;
    bool subscribed_ = false;
};

}  // namespace Hearts
