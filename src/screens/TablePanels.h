#pragma once
// Puts the screens around the table scene on one canvas over the table's overlays, one group's builder
// after another (the panels, the utility sheet and its screens, themes, VIP, the reward views with the
// tutorials), and wires the groups to each other and to the game's view. The UI event system presses
// them (presses that miss every panel go on to the table's colliders).
#include <vector>

#include "engine/GameObject.h"
#include "game/View/TableScene.h"
#include "screens/crosspromo/CrossPromoPanelsArt.h"
#include "screens/panels/GamePanelsArt.h"
#include "screens/rewards/TableRewardViews.h"
#include "screens/sheet/UtilityScreens.h"
#include "screens/sheet/UtilitySheet.h"
#include "screens/vip/VipScreenArt.h"

namespace Engine {
class Font;
class GameObject;
class World;
}  // namespace Engine

namespace Hearts {

class UiThemeButton;
class UiUtilitySettings;
class UiUtilityThemes;

class TablePanels {
public:
    // The panels' own parts, and those of the groups built over them.
    struct Parts : GamePanelsArt::Parts {
        Engine::GameObject* Canvas = nullptr;
        TableRewardViews::Parts Rewards;
        UtilitySheet::Parts Sheet;
        UtilityScreens::Parts Screens;
        UiUtilitySettings* Settings = nullptr;
        UiUtilityThemes* Themes = nullptr;
        UiThemeButton* ThemeButton = nullptr;
        VipScreenArt::Parts Vip;
        CrossPromoPanelsArt::MiniStore MiniStore;
        CrossPromoPanelsArt::Strip MoreGames;
    };

    static Parts Build(Engine::World& world, const TableScene::Built& built, const Engine::Font* font,
                       bool landscape);
};

}  // namespace Hearts
