#pragma once
// Builds the panels around the table: the menu bar, the new-game and quit confirmations, the pass panel,
// the round and game results, the score panel and the seats' name plates.
#include <vector>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Hearts {

class GameView;
class PanelArt;
class UiBottomSlidingPopup;
class UiEndGamePanel;
class UiEndRoundPanel;
class UiMenuPanel;
class UiNewGamePanel;
class UiPassPanel;
class UiPlayerBadge;
class UiQuitPanel;
class UiScorePanel;

class GamePanelsArt {
public:
    struct Parts {
        UiMenuPanel* Menu = nullptr;
        UiNewGamePanel* NewGame = nullptr;
        UiQuitPanel* Quit = nullptr;
        UiScorePanel* Score = nullptr;
        UiPassPanel* Pass = nullptr;
        UiEndRoundPanel* EndRound = nullptr;
        UiEndGamePanel* EndGame = nullptr;
        std::vector<UiPlayerBadge*> Badges;  // South, West, North, East
    };

    // On `canvas`, under whatever is built there later; started at once, their buttons wired.
    static Parts Build(PanelArt& art, Engine::GameObject& canvas, bool landscape);
    // Hands the game's view the panels it opens and the plates the deal and the round end slide.
    static void Connect(const Parts& parts, GameView& view, bool landscape);
};

}  // namespace Hearts
