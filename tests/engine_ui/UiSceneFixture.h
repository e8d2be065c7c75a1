/*
 * Gives UI tests a ready scene, with helpers that place boxes in it and play taps and drags into
 * the event system. The scene's parts are reference members, built in declaration order on the
 * base's world before the constructor body sizes the canvas.
 */
#pragma once
// A 1000 x 1000 screen with an overlay canvas (one canvas unit a pixel) and an event system; boxes are
// images placed by their top-left corner in target pixels (top-left origin, as pointers report them).

#include "UiFixture.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

class UiSceneFixture : public UiFixture {
protected:
    static constexpr float kScreen = 1000;

    UiSceneFixture() { canvas.SetScreenSize({kScreen, kScreen}); }

    Engine::GameObject& Box(const char* name, float left, float top, float width, float height,
                            Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = World().CreateObject(name, parent ? parent : &canvasObject);
        auto& rect = object.AddComponent<Engine::Ui::RectTransform>();
        // Anchors and pivot share the top-left corner, so the anchored position is that corner's
        // offset from the parent's.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        const auto* parentRect = rect.ParentRect();
        // Corner 1 is the top left. Canvas y runs upwards, hence the flip by kScreen and the minus
        // sign: (100, 120) in a parent at (100, 100) becomes (0, -20).
        const float parentLeft = parentRect ? parentRect->CanvasCorners()[1].x : 0;
        const float parentTop = parentRect ? kScreen - parentRect->CanvasCorners()[1].y : 0;
        rect.SetAnchoredPosition({left - parentLeft, -(top - parentTop)});
        rect.SetSizeDelta({width, height});
        object.AddComponent<Engine::Ui::Image>();
        return object;
    }

    void Tap(Engine::Vector2 at) {
        events.PointerPressed(at);
        events.PointerReleased(at);
    }
    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        events.PointerPressed(from);
        // A stop half-way makes the drag arrive in two moves.
        events.PointerMoved({(from.x + to.x) / 2, (from.y + to.y) / 2});
        events.PointerMoved(to);
        events.PointerReleased(to);
    }

    Engine::GameObject& canvasObject = World().CreateObject("Canvas");
    Engine::Ui::RectTransform& canvasRect = canvasObject.AddComponent<Engine::Ui::RectTransform>();
    Engine::Ui::Canvas& canvas = canvasObject.AddComponent<Engine::Ui::Canvas>();
    Engine::Ui::EventSystem& events =
        World().CreateObject("EventSystem").AddComponent<Engine::Ui::EventSystem>();
};
