#pragma once
// The burst when a seat's round points change: small hearts fly in from a circle to the middle while the
// centre heart swells and fades, and the new points show.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Hearts {

class UiPlayerBadgeHeartAnim : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiPlayerBadgeHeartAnim")
public:
    Engine::Handle<Engine::Ui::RectTransform> CenterHeart;
    Engine::Handle<Engine::Ui::CanvasGroup> CenterHeartCanvasGroup;
    std::vector<Engine::Handle<Engine::Ui::RectTransform>> FlyingHearts;
    Engine::Handle<Engine::Ui::Text> Score;
    float Radius = 90;
    float Scale = 2.2f;
    float MotionTime = 0.45f;
    float ScaleStartTime = 0.3f;
    float ScaleTime = 0.4f;

    void Play(int points);

protected:
    void Awake() override;

private:
    std::vector<Engine::Handle<Engine::Ui::Image>> _cachedFlyingHearts;
    std::vector<std::function<void()>> _completionActions;
    std::function<void()> _cachedCenterHeartCompletionAction;
};

}  // namespace Hearts
