#pragma once
// The shoot-the-moon overlay: a moon and a wolf slide in from the two sides toward the centre, pass each
// other and leave by the opposite sides while the overlay fades. Each phase starts when the wolf's move
// of the previous one completes.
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

class UiTableAnimShootTheMoon : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.UiTableAnimShootTheMoon")
public:
    float MotionBeginTime = 0, MotionCenterTime = 0, MotionFinishTime = 0;
    float SlowMotionBeginTime = 0, SlowMotionCenterTime = 0, SlowMotionFinishTime = 0;
    Engine::GameObject* Content = nullptr;
    Engine::Ui::CanvasGroup* ContentCanvasGroup = nullptr;
    Engine::Ui::RectTransform* Moon = nullptr;
    Engine::Ui::RectTransform* Wolf = nullptr;
    // Between the two pictures' centres when they meet.
    float CenterSize = 0;
    Engine::Ease MotionBeginEase = Engine::Ease::Linear;
    Engine::Ease MotionCenterEase = Engine::Ease::Linear;
    Engine::Ease MotionFinishEase = Engine::Ease::Linear;

    // Makes the overlay's pieces under the canvas root, with the table's look.
    void Build(Engine::GameObject& canvasRoot);
    std::string_view TaskTypeName() const override { return "UiTableAnimShootTheMoon"; }

    float CurrentMotionBeginTime() const { return currentMotionBeginTime; }
    float CurrentMotionCenterTime() const { return currentMotionCenterTime; }
    float CurrentMotionFinishTime() const { return currentMotionFinishTime; }

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    void Cross();
    void Leave();
    void End();
    // Anchored x just outside the left (-1) or right (+1) edge of the content for a picture.
    float Outside(int side, const Engine::Ui::RectTransform& picture) const;

    float currentMotionBeginTime = 0, currentMotionCenterTime = 0, currentMotionFinishTime = 0;
};

}  // namespace Hearts
