#pragma once
// One thumbnail of the themes screen: a theme item's picture, its selection toggle and the VIP lock badge.
// An item is usable when the inventory holds it, when it is free, or when the player is above Free; picking
// a locked one asks the screen to sell it instead of applying it.
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Sprite.h"
#include "engine/Ui/Toggle.h"
#include "game/items/ThemeItemType.h"

namespace Hearts {

class ThemeIcons;
class UiUtilityThemes;

class UiUtilityThemesItem : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiUtilityThemesItem")
public:
    Engine::Handle<Engine::Ui::Image> image;
    Engine::Handle<Engine::Ui::Toggle> toggle;
    Engine::Handle<Engine::GameObject> vipOnly;
    Engine::Handle<UiUtilityThemes> themesPanel;
    ThemeItemType ItemType = ThemeItemType::Backgrounds;
    std::string ItemId;
    bool IsForVipOnly = false;
    bool ItemUnlocked = false;
    bool IsPlayerVip = false;
    // The screen's pictures, shared by its thumbnails.
    std::shared_ptr<ThemeIcons> Icons;

    virtual void SetItemConfig(const std::string& itemId, ThemeItemType itemType,
                               const std::optional<Engine::Ui::Sprite>& icon);
    void RefreshUi();
    bool CanBeUsed() const { return ItemUnlocked || !IsForVipOnly || IsPlayerVip; }
    void OnValueChanged(bool isSelected);

protected:
    virtual void ShowIcon(const std::optional<Engine::Ui::Sprite>& icon);

private:
    void ReadItemState();
    bool bound_ = false;
};

}  // namespace Hearts
