#pragma once
// The tweens of the cross-promotion panels. The scene hands the panels the game's tweener through a
// source, read at every use (the tweener may go before the panel); with none every tween ends at once.

#include <functional>

#include "engine/Tween/Ease.h"

namespace Engine {
class Tweener;
namespace Ui {
class RectTransform;
}  // namespace Ui
}  // namespace Engine

namespace Tarrow::Modules::CrossPromotion::Ui {

class IconPanelTweens {
public:
    using Source = std::function<Engine::Tweener*()>;

    struct Timing {
        double duration = 0;
        Engine::Ease ease = Engine::Ease::Linear;
        double delay = 0;
        bool ignoreTimeScale = false;
    };

    // Stops the rectangle's tweens and sets its scale on both axes.
    static void SetScale(const Source& source, Engine::Ui::RectTransform* rect, float scale);
    static void Scale(const Source& source, Engine::Ui::RectTransform* rect, float scale, const Timing& timing);
    static void Height(const Source& source, Engine::Ui::RectTransform* rect, float height, const Timing& timing);
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui
