#pragma once
// A surface of UI drawn over the screen (overlay) or through the main camera at a plane distance. Only the
// root canvas has a screen size and scale factor; its rectangle is the screen in canvas units (pixels ÷
// scale factor). Overlay canvases draw after the world and after camera canvases; among themselves canvases
// order by sorting order. Its root lays out its subtree every frame after the updates.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math/Vector3.h"
#include "engine/Ui/Rect.h"
#include "engine/Ui/Vec2.h"

namespace Engine {
class Camera;
}

namespace Engine::Ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
    ENGINE_TYPE_NAME("Engine.Ui.Canvas")

public:
    RenderMode Mode() const { return mode_; }
    void SetRenderMode(RenderMode mode) { Assign(mode_, mode); }
    // Without a camera the canvas acts as an overlay.
    void SetCamera(Engine::Camera* camera);
    Engine::Camera* GetCamera() const;
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { Assign(planeDistance_, distance); }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { Assign(sortingOrder_, order); }
    // A nested canvas with its own sorting order.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { Assign(overrideSorting_, value); }

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;

    // The screen in pixels (root canvas); sizes of zero or less are refused (logged).
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const;
    Rect PixelRect() const { return {0, 0, ScreenSize().x, ScreenSize().y}; }
    // From the canvas scaler when there is one, else the value set (default 1).
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    Vec2 CanvasSize() const;

    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vector3 CanvasToWorld(Vec2 canvasPoint) const;

    // The graphic raycaster: off, nothing on this canvas takes pointer events.
    bool RaycasterEnabled() const { return raycasterEnabled_; }
    void SetRaycasterEnabled(bool enabled) { raycasterEnabled_ = enabled; }

protected:
    void LateUpdate() override;

private:
    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Component> camera_;  // the Camera
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vec2 screenSize_{1080, 1920};
    float scaleFactor_ = 1;
    bool raycasterEnabled_ = true;
};

}  // namespace Engine::Ui
