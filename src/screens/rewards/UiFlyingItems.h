#pragma once
// Flies copies of an item's icon along a bent path from one point to another, one after another, each
// swelling and shrinking on the way and vanishing where it lands.
#include <functional>
#include <optional>
#include <string>

#include "Tarrow/Framework/SingletonComponent.h"
#include "Tarrow/Modules/Inventory/Item.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math/Vector3.h"
#include "engine/Ui/UiTemplate.h"
#include "engine/Ui/Sprite.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class UiFlyingItems : public Tarrow::SingletonComponent<UiFlyingItems> {
    ENGINE_TYPE_NAME("Hearts.UiFlyingItems")
public:
    struct RewardAnimation {
        std::optional<Engine::Ui::Sprite> Icon;
        float MotionInterval = 0.1f;
        int FixedCount = -1;  // -1: one icon per item
    };

    // The icon prototype, deactivated at creation; `TemplateCopy` builds the copies beside it.
    Engine::Handle<Engine::GameObject> Template;
    std::optional<Engine::Ui::UiTemplate> TemplateCopy;
    float MotionCurveFactor = 120;
    float MotionTime = 0.6f;
    float ScaleFactor = 1.4f;
    RewardAnimation UndoAnimation;

    // The flight, started by the caller on this component.
    Engine::Routine Animating(Engine::Vector3 from, Engine::Vector3 to, std::string itemId, int count,
                              std::function<void()> onFinish = {}, std::function<void()> onCancel = {});
    void Animate(Engine::Vector3 from, Engine::Vector3 to, const std::string& itemId, int count);
    void Animate(Engine::Vector3 from, Engine::Vector3 to, const Tarrow::Modules::Inventory::Item& item);
    // Icons already in the air land and remove themselves.
    void StopAllAnimations();
    // std::invalid_argument for an id without an animation.
    const RewardAnimation& GetAnimation(const std::string& itemId) const;

    // The five points of a flight: the ends' steering points around A and B, and the bulge in the middle.
    static std::vector<Engine::Vector3> PathPoints(Engine::Vector3 from, Engine::Vector3 to, float curveFactor);
    int IconsInFlight() const { return inFlight; }

protected:
    void OnAwake() override;

private:
    Engine::Routine IconSequence(const std::optional<Engine::Ui::Sprite>& icon, int count, float interval,
                                 Engine::Vector3 from, Engine::Vector3 to);
    void Launch(const std::optional<Engine::Ui::Sprite>& icon, const std::vector<Engine::Vector3>& path,
                Engine::Vector3 from);

    std::function<void()> onCancelCallback;
    int inFlight = 0;
};

}  // namespace Hearts
