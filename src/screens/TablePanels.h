#pragma once
// Puts the panels around the table scene: the menu bar, the new-game and quit confirmations, the pass
// panel, the round and game results, the score panel and the seats' name plates, on a canvas over the table's overlays, with the UI event system that presses them
// (presses that miss every panel go on to the table's colliders).
#include <vector>

#include "engine/GameObject.h"
#include "game/View/TableScene.h"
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

class UiBottomSlidingPopup;
class UiEndGamePanel;
class UiEndRoundPanel;
class UiPassPanel;
class UiPlayerBadge;
class UiMenuPanel;
class UiNewGamePanel;
class UiQuitPanel;
class UiScorePanel;
class UiThemeButton;
class UiUtilitySettings;
class UiUtilityThemes;

class TablePanels {
public:
    struct Parts {
        Engine::GameObject* Canvas = nullptr;
        UiMenuPanel* Menu = nullptr;
        UiNewGamePanel* NewGame = nullptr;
        UiQuitPanel* Quit = nullptr;
        UiScorePanel* Score = nullptr;
        UiPassPanel* Pass = nullptr;
        UiEndRoundPanel* EndRound = nullptr;
        UiEndGamePanel* EndGame = nullptr;
        std::vector<UiPlayerBadge*> Badges;  // South, West, North, East
        TableRewardViews::Parts Rewards;
        UtilitySheet::Parts Sheet;
        UtilityScreens::Parts Screens;
        UiUtilitySettings* Settings = nullptr;
        UiUtilityThemes* Themes = nullptr;
        UiThemeButton* ThemeButton = nullptr;
        VipScreenArt::Parts Vip;
    };

    static Parts Build(Engine::World& world, const TableScene::Built& built, const Engine::Font* font,
                       bool landscape);
};

}  // namespace Hearts
