/*
 * Combines the groups on an object and above it into one value: alphas multiply, while a flag
 * holds only if every visited group has it on. With no group the results are 1 and true.
 */
#include "engine/Ui/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Engine::Ui {

namespace {

// Calls f for each enabled group from the object up, until one ignores its parents.
template <class F>
void Walk(const GameObject& object, F f) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, its ignore flag included.
        if (!group || !group->Enabled()) continue;
        f(*group);
        // Tested after the call, so a group that ignores its parents still counts itself.
        if (group->IgnoreParentGroups()) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    Assign(alpha_, std::clamp(alpha, 0.0f, 1.0f));
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    // Two nested groups at 0.5 give 0.25.
    Walk(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    Walk(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable_; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    Walk(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts_; });
    return blocks;
}

}  // namespace Engine::Ui
