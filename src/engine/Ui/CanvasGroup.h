#pragma once
// Settings for a whole subtree: its alpha multiplies every graphic's, interactable off disables its
// selectables, blocks raycasts off lets presses through to what lies beneath. Groups nest unless one
// ignores its parents'.

#include "engine/Component.h"

namespace Engine::Ui {

class CanvasGroup : public Component {
    ENGINE_TYPE_NAME("Engine.Ui.CanvasGroup")

public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { Assign(ignoreParentGroups_, value); }

    // What the groups on an object and above it add up to.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine::Ui
