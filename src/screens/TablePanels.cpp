/*
 * Builds the table's screens on one canvas, wires them to each other and to the game view, and
 * hands back pointers to the pieces. What lies over what follows the order of the canvas children,
 * so the groups are built in the order their pointers are needed and then moved to their final
 * places. The sheet and the VIP views are started once those places are set. The more-games strip
 * sits inside the end-of-game panel, and the mini store is built apart from this canvas.
 */
#include "screens/TablePanels.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"
#include "game/View/GameView.h"
#include "game/Animation/TableTweens.h"
#include "game/View/TableLook.h"
#include "screens/panels/GamePanelsArt.h"
#include "screens/panels/PanelArt.h"
#include "screens/panels/PanelsLook.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/panels/UiPlayerBadge.h"
#include "screens/panels/UiQuitPanel.h"
#include "screens/panels/UiScorePanel.h"
#include "screens/rewards/UiUndoButton.h"
#include "screens/sheet/SettingsScreenArt.h"
#include "screens/sheet/UiUtilityLegal.h"
#include "screens/sheet/UiUtilityPlayersNames.h"
#include "screens/sheet/UiUtilityRules.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilityStatistics.h"
#include "screens/themes/ThemesScreenArt.h"
#include "screens/themes/UiThemeButton.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/tutorial/UiTutorialThemes.h"
#include "screens/vip/UiVipButton.h"
#include "screens/vip/UiVipDailyBonusPopup.h"

namespace Hearts {

using namespace Engine::Ui;

namespace {

Engine::GameObject& MakeCanvas(Engine::World& world, bool landscape) {
    auto& canvas = world.CreateObject("PanelsCanvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().SetSortingOrder(PanelsLook::CanvasOrder);
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({TableLook::OverlayReferenceWidth, TableLook::OverlayReferenceHeight});
    // The scale follows the reference height in landscape and the reference width in portrait.
    scaler.SetMatchWidthOrHeight(landscape ? 1.0f : 0.0f);
    return canvas;
}

// What the table shows while it is played goes under every panel that asks the player something: an
// open panel's curtain dims it and takes its presses.
void PutUnderPanels(const TablePanels::Parts& parts) {
    // Worked out again for each object moved, because a move shifts the indices of its siblings.
    const auto firstPanel = [&parts] {
        // The child count is above any valid index, so the first panel looked at replaces it.
        int first = static_cast<int>(parts.Canvas->Children().size());
        for (const Engine::GameObject* panel : {&parts.Score->Owner(), &parts.NewGame->Owner(), &parts.Quit->Owner(),
                                                &parts.EndGame->Owner(), &parts.EndRound->Owner(),
                                                &parts.Vip.Popup->Owner()})
            first = std::min(first, panel->SiblingIndex());
        return first;
    };
    for (Engine::GameObject* shown : {&parts.Pass->Owner(), &parts.Vip.Button->Owner()})
        shown->SetSiblingIndex(firstPanel());
}

// The groups built after `first` children of the canvas go just under the sheet, in their order.
void PutUnderSheet(Engine::GameObject& canvas, std::size_t first, const UtilitySheet::Parts& sheet) {
    // Copied before anything moves, since each move reorders the child list it is read from.
    const std::vector<Engine::GameObject*> added(canvas.Children().begin() + first, canvas.Children().end());
    const int sheetIndex = sheet.Holder->SiblingIndex();
    // With the sheet at 10 and three groups built at 20 to 22, they end at 10, 11 and 12 and push
    // the sheet up to 13. The index of the sheet is therefore read once, before the first move.
    for (std::size_t i = 0; i < added.size(); ++i) added[i]->SetSiblingIndex(sheetIndex + static_cast<int>(i));
}

}  // namespace

TablePanels::Parts TablePanels::Build(Engine::World& world, const TableScene::Built& built,
                                      const Engine::Font* font, bool landscape) {
    Parts parts;
    // An event system already in the world is kept, so that a second one is not added beside it.
    if (!EventSystem::Find(world)) world.CreateObject("UiEventSystem").AddComponent<EventSystem>();
    PanelArt art(world, font);
    auto& canvas = MakeCanvas(world, landscape);
    parts.Canvas = &canvas;

    // Only the base part of `parts` is assigned; the canvas set above and the groups still to come
    // are left alone.
    static_cast<GamePanelsArt::Parts&>(parts) = GamePanelsArt::Build(art, canvas, landscape);
    // The utility sheet covers everything else, the panels included.
    parts.Sheet = UtilitySheet::Build(art, canvas);
    parts.Screens = UtilityScreens::Build(art, canvas, parts.Sheet);
    // Settings first: the menu opens the sheet with it.
    parts.Settings = &SettingsScreenArt::Build(art, parts.Sheet);
    // Built before the theme button below, which takes the themes screen by reference.
    parts.Themes = &ThemesScreenArt::Build(art, parts.Sheet);
    parts.Settings->PanelThemes = parts.Themes;
    parts.Settings->PanelPlayersNames = parts.Screens.Names;
    parts.Settings->PanelRules = parts.Screens.Rules;
    parts.Settings->PanelStatistics = parts.Screens.Statistics;
    parts.Settings->PanelLeagl = parts.Screens.Legal;
    parts.Menu->SettingsPanel = parts.Settings;
    parts.ThemeButton = &ThemesScreenArt::BuildButton(art, canvas, *parts.Themes);
    // Built last so far, the button would lie over the sheet; it goes directly above the menu
    // instead.
    parts.ThemeButton->Owner().SetSiblingIndex(parts.Menu->Owner().SiblingIndex() + 1);
    parts.ThemeButton->Owner().SetActive(true);
    // Marks where the VIP and reward groups begin, so that just these are moved under the sheet
    // later. Anything built between here and that move goes with them.
    const std::size_t beforeRewards = canvas.Children().size();
    // Under the reward views: the tutorial spotlights and the flying icons lie over the bonus popup.
    parts.Vip = VipScreenArt::Build(art, canvas, parts.Sheet);
    // Needs the pass panel and the theme button, so both must exist by now.
    parts.Rewards = TableRewardViews::Build(art, canvas, *parts.Pass, parts.ThemeButton->Owner());
    // The undo button comes into being with the reward views, after the VIP popup, so the flight
    // target is handed over afterwards. Without an undo button none is set.
    if (parts.Rewards.Undo) VipScreenArt::FlyUndoTo(parts.Vip, PanelArt::Rect(parts.Rewards.Undo->Owner()));
    // The settings, themes and end-of-round panels were built before the VIP screen and get their
    // pointer to it here.
    parts.Settings->PanelVip = parts.Vip.Screen;
    parts.Themes->vipPanel = parts.Vip.Screen;
    parts.EndRound->vipPanel = parts.Vip.Screen;
    // The VIP views, reward views and tutorial curtains go under the sheet, its popups and the dialog.
    PutUnderSheet(canvas, beforeRewards, parts.Sheet);
    // The rename popup opens over the names screen.
    parts.Screens.Rename->Owner().SetAsLastSibling();
    // Comes after the move under the sheet, which also moves the VIP popup and button that are
    // placed here.
    PutUnderPanels(parts);
    // Looks the tweens up at each call instead of keeping the result from the time of building.
    const CrossPromoPanelsArt::Tweens tweens = [] { return TableTweens::Get(); };
    parts.MoreGames = CrossPromoPanelsArt::BuildStrip(art, *parts.EndGame->Content.Get(), tweens);
    parts.MiniStore = CrossPromoPanelsArt::BuildMiniStore(world, font, tweens);
    UtilitySheet::Start(parts.Sheet);
    VipScreenArt::Start(parts.Vip);
    for (UiPlayerBadge* plate : parts.Badges) plate->PopupChangePlayerName = parts.Screens.Rename;
    // Without a view the panels are still built and returned, but stay unconnected to a game.
    if (built.View) {
        GamePanelsArt::Connect(parts, *built.View, landscape);
        built.View->ThemesTutorial = parts.Rewards.ThemesTutorial;
    }
    return parts;
}

}  // namespace Hearts
