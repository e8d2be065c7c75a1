#pragma once
// The themes tutorial: counts round starts, takes one as the free-reward step (which grants nothing) and
// the next due one for the spotlight on the table's theme button, each once per installation.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/View/IThemesTutorial.h"

namespace Hearts {

class UiItemRewardPanel;
class UiPassPanel;
class UiTutorialButton;

class UiTutorialThemes : public Engine::Component, public IThemesTutorial {
    ENGINE_TYPE_NAME("Hearts.UiTutorialThemes")
public:
    Engine::Handle<UiTutorialButton> ThemeButton;
    // Held, never opened.
    Engine::Handle<UiItemRewardPanel> RewardPanel;
    Engine::Handle<UiPassPanel> PassPanel;
    int RewardFreeItemRoundNum = 3;
    int ShowThemeTutorialRoundNum = 4;

    bool TryShowTutorial() override;
    void GiveFreeReward();

private:
    void ShowPassPanelInPassStep();
};

}  // namespace Hearts
