#pragma once
// The broken-heart overlay, shown when the first heart of a round is played: a heart rises, breaks into
// two halves that fly apart and turn, rests a moment, and the halves fall off the bottom while the overlay
// fades. Each phase starts when the previous one's (the right half's) tween completes.
#include "engine/Tween/Ease.h"
#include "game/Animation/GameAnim.h"

namespace Engine {
class GameObject;
namespace Ui {
class CanvasGroup;
class RectTransform;
}  // namespace Ui
}  // namespace Engine

namespace Hearts {

class UiTableAnimBreakHeart : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.UiTableAnimBreakHeart")
public:
    float MotionUpTime = 0, MotionBreakTime = 0, MotionDownDelay = 0, MotionDownTime = 0;
    float SlowMotionUpTime = 0, SlowMotionBreakTime = 0, SlowMotionDownDelay = 0, SlowMotionDownTime = 0;

    Engine::GameObject* Content = nullptr;
    Engine::Ui::CanvasGroup* ContentCanvasGroup = nullptr;
    Engine::Ui::RectTransform* Heart = nullptr;
    Engine::Ui::RectTransform* HeartInitPos = nullptr;
    Engine::Ui::RectTransform* HeartEndPos = nullptr;
    Engine::Ui::RectTransform* LeftHeart = nullptr;
    Engine::Ui::RectTransform* RightHeart = nullptr;
    float InitialAlpha = 0;
    Engine::Ui::RectTransform* LeftHeartInitialPos = nullptr;
    Engine::Ui::RectTransform* RightHeartInitialPos = nullptr;
    Engine::Ui::RectTransform* LeftHeartEndPos = nullptr;
    Engine::Ui::RectTransform* RightHeartEndPos = nullptr;
    Engine::Ease MotionUpEase = Engine::Ease::Linear;
    Engine::Ease MotionBreakEase = Engine::Ease::Linear;
    Engine::Ease MotionDownEase = Engine::Ease::Linear;

    // Makes the overlay's pieces under the canvas root, with the table's look.
    void Build(Engine::GameObject& canvasRoot);
    std::string_view TaskTypeName() const override { return "UiTableAnimBreakHeart"; }

    float CurrentMotionUpTime() const { return currentMotionUpTime; }
    float CurrentMotionBreakTime() const { return currentMotionBreakTime; }
    float CurrentMotionDownDelay() const { return currentMotionDownDelay; }
    float CurrentMotionDownTime() const { return currentMotionDownTime; }

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    void Break();
    void Pause();
    void Fall();
    void End();

    float currentMotionUpTime = 0, currentMotionBreakTime = 0, currentMotionDownDelay = 0,
          currentMotionDownTime = 0;
};

}  // namespace Hearts
