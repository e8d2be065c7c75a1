#pragma once
// Puts the undo button with its video confirmation and spotlight, the flying reward icons, the item
// reward panel and the themes tutorial on the panels' canvas.
namespace Engine {
class GameObject;
}

namespace Hearts {

class PanelArt;
class UiFlyingItems;
class UiItemRewardPanel;
class UiPassPanel;
class UiTutorialButton;
class UiTutorialThemes;
class UiUndoButton;
namespace Ui {
class RewardedVideoNotification;
}

class TableRewardViews {
public:
    struct Parts {
        UiUndoButton* Undo = nullptr;
        Ui::RewardedVideoNotification* Notification = nullptr;
        UiTutorialButton* UndoTutorial = nullptr;
        UiTutorialButton* ThemesSpotlight = nullptr;
        UiTutorialThemes* ThemesTutorial = nullptr;
        UiFlyingItems* FlyingItems = nullptr;
        UiItemRewardPanel* RewardPanel = nullptr;
    };

    // `themeButton`: the table's theme button the themes spotlight copies.
    static Parts Build(PanelArt& art, Engine::GameObject& canvas, UiPassPanel& pass, Engine::GameObject& themeButton);
};

}  // namespace Hearts
