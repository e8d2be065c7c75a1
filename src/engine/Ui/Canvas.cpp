/*
 * Converts between screen pixels, canvas units and world points, and starts the layout pass.
 * Screen size, scale factor, mode and camera are read from the root canvas, so a nested canvas
 * gives the same answers as its root.
 */
#include "engine/Ui/Canvas.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Camera.h"
#include "platform/LogSink.h"

namespace Engine::Ui {

void Canvas::SetCamera(Engine::Camera* camera) {
    camera_ = camera;
    NoteDrawnChange();
}

Engine::Camera* Canvas::GetCamera() const {
    return dynamic_cast<Engine::Camera*>(camera_.Get());
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Keeps climbing after a match, so the topmost canvas wins; without one above, it is this canvas.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* up = Owner().Parent(); up; up = up->Parent())
        if (auto* canvas = up->GetComponent<Canvas>()) root = canvas;
    return *root;
}

const Canvas& Canvas::RootCanvas() const {
    return const_cast<Canvas*>(this)->RootCanvas();
}

void Canvas::SetScreenSize(Vec2 pixels) {
    // Written as a negated test so that NaN is refused as well.
    if (!(pixels.x > 0 && pixels.y > 0)) {
        Platform::LogSink::Instance().Error("Canvas: screen size " + std::to_string(pixels.x) + " x " +
                                            std::to_string(pixels.y) + " refused");
        return;
    }
    Assign(screenSize_, pixels);
}

Vec2 Canvas::ScreenSize() const {
    const Canvas& root = RootCanvas();
    return root.screenSize_;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    // An enabled scaler on the root takes precedence over the factor set by hand.
    if (const auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->ScaleFactorFor(root.screenSize_);
    return root.scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative and NaN factors are ignored, as CanvasSize and ScreenToCanvas divide by the
    // factor.
    if (factor > 0) Assign(scaleFactor_, factor);
}

Vec2 Canvas::CanvasSize() const {
    // 1080 x 1920 pixels at factor 2 give 540 x 960 units.
    return ScreenSize() / ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    return screen / ScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    return canvasPoint * ScaleFactor();
}

Vector3 Canvas::CanvasToWorld(Vec2 canvasPoint) const {
    const Vec2 screen = CanvasToScreen(canvasPoint);
    const Canvas& root = RootCanvas();
    if (const Engine::Camera* camera = root.GetCamera();
        camera && root.mode_ == RenderMode::ScreenSpaceCamera)
        return camera->ScreenToWorldPoint({screen.x, screen.y, root.planeDistance_});
    // Without a camera, or in overlay mode, world points are simply screen pixels at depth 0.
    return {screen.x, screen.y, 0};
}

void Canvas::LateUpdate() {
    // The root's pass covers its subtree, so nested canvases leave the work to it.
    if (!IsRootCanvas()) return;
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::Rebuild(*rect);
}

}  // namespace Engine::Ui
