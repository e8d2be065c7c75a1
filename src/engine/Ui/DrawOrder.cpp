/*
 * Builds the sort key of a UI object from the canvas that decides its sorting and its place in the
 * hierarchy.
 */
#include "engine/Ui/DrawOrder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"

namespace Engine::Ui {

DrawOrder DrawOrder::Of(const GameObject& object, const Canvas& canvas) {
    const Canvas* sorting = &canvas.RootCanvas();
    for (const GameObject* at = &canvas.Owner(); at; at = at->Parent()) {
        const auto* c = at->GetComponent<Canvas>();
        if (c && (c->OverrideSorting() || c->IsRootCanvas())) {
            sorting = c;
            break;
        }
    }
    DrawOrder order;
    order.overlay = sorting->RootCanvas().Mode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    order.sortingOrder = sorting->SortingOrder();
    for (const GameObject* at = &object; at; at = at->Parent()) order.path.push_back(at->SiblingIndex());
    // Collected from the object upwards, then reversed so that comparison starts at the root. A
    // parent's {0, 2} sorts before its child's {0, 2, 1}.
    std::reverse(order.path.begin(), order.path.end());
    return order;
}

}  // namespace Engine::Ui
