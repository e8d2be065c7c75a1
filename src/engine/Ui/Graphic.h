#pragma once
// Something drawn on a canvas inside its rectangle, with a colour. A raycast target takes pointer events
// where its rectangle is.

#include "engine/Component.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Assign(color_, color); }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { Assign(color_.a, alpha); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* Rect() const;
    Canvas* GetCanvas() const;
    // The colour with the canvas groups' alpha applied.
    Color DrawColor() const;
    // Whether a screen pixel falls on it: its rectangle, inside any rect masks above it.
    virtual bool Raycast(Vec2 screen) const;

private:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace Engine::Ui
