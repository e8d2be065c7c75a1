#pragma once
// An icon's two handlers on its panel's opening: the impression report and the view refresh. The panel
// is passed in at each call, as the icon finds it (it may be gone).

#include <functional>

#include "engine/Signal.h"

namespace Tarrow::Modules::CrossPromotion::Ui {

class IconOpenHooks {
public:
    // Replaces earlier hooks on the same signal.
    void Subscribe(Engine::Signal<>& onOpen, std::function<void()> impression, std::function<void()> refresh);
    void RemoveImpression(Engine::Signal<>* onOpen);
    void RemoveAll(Engine::Signal<>* onOpen);

private:
    int impression_ = 0, refresh_ = 0;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui
