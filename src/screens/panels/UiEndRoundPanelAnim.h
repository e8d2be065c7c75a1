#pragma once
// The round results' entrance: the panel fades in and slides from the side, then its rows pop in one
// after another and the buttons last. The exit slides it back out.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Vec2.h"
#include "screens/panels/UiEndRoundPlayerRowElements.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class UiEndRoundPanelAnim : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiEndRoundPanelAnim")
public:
    static constexpr float Delay = 0.3f;

    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::CanvasGroup> ContentCanvas;
    Engine::Handle<Engine::Ui::RectTransform> Panel;
    std::vector<Engine::Handle<Engine::GameObject>> ScaleInOrder;
    Engine::Handle<Engine::GameObject> removeAdsButton;
    Engine::Handle<Engine::GameObject> ContinueButton;
    float InitialScale = 1.6f;
    float AppearTime = 0.35f;
    float ScaleTime = 0.15f;
    float ContinueButtonDelay = 0.2f;
    Engine::Handle<UiEndRoundPlayerRowElements> PlayersRowsEndElements;
    Engine::Ui::Vec2 AnchoredPosition;

    void ShowAnimation(std::function<void()> callback = {});
    void HideAnimation();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Routine PopIn();
    void Pop(Engine::GameObject& object);
};

}  // namespace Hearts
