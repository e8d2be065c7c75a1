/*
 * Turns raw pointer positions into an aimed event record and hands each press, move and release to
 * the gesture object, which calls the handlers. Aim refreshes the position, delta, world point and
 * hit object before each gesture step, so the gesture works on current values. The pressed flag
 * gates moves and releases, and a press that the immediate-mode GUI covers returns before setting
 * it.
 */
#include "engine/Input/InputSystem.h"

#include "engine/Guard.h"
#include "engine/Gui/GuiInput.h"
#include "engine/World.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/Camera.h"
#include "engine/World/SortKey.h"

namespace Engine {

InputSystem* InputSystem::Find(const World& world) {
    return world.FindObjectOfType<InputSystem>();
}

BoxCollider2D* InputSystem::HitTest(Vector2 screenPixel, Vector3* worldHit) const {
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return nullptr;
    bool blocked = false;
    if (blocker_) Guard::Run("Pointer blocker", Owner().Name(), [&] { blocked = blocker_(screenPixel); });
    if (blocked) return nullptr;
    // The camera takes y counted from the bottom, so the top-left pixel is flipped: with a height
    // of 600, y 100 becomes 500.
    const Vector3 world = camera->ScreenToWorldPoint(
        {screenPixel.x, static_cast<float>(camera->PixelHeight()) - screenPixel.y, 0});
    BoxCollider2D* best = nullptr;
    SortKey bestKey;
    size_t sequence = 0;
    for (BoxCollider2D* collider : GetWorld().FindObjectsOfType<BoxCollider2D>()) {
        ++sequence;
        if (!collider->Enabled()) continue;
        const auto hit = collider->Hit(world.XY());
        if (!hit || !camera->InDepthRange(hit->z)) continue;
        const SortKey key = SortKey::Of(collider->Owner(), sequence);
        // The greatest key wins; equal keys keep the collider met first.
        if (!best || bestKey < key) {
            best = collider;
            bestKey = key;
            if (worldHit) *worldHit = *hit;
        }
    }
    // A miss still yields a world point, but the early returns above leave worldHit untouched.
    if (!best && worldHit) *worldHit = world;
    return best;
}

void InputSystem::Aim(Vector2 screenPixel) {
    gesture_.data.delta = screenPixel - gesture_.data.position;
    gesture_.data.position = screenPixel;
    BoxCollider2D* hit = HitTest(screenPixel, &gesture_.data.worldPosition);
    gesture_.data.hit = hit ? &hit->Owner() : nullptr;
}

void InputSystem::PointerPressed(Vector2 screenPixel) {
    if (pressed_) PointerReleased(gesture_.data.position);  // a lost release: finish the old press first
    // The immediate-mode GUI is drawn over everything: what it covers is its press alone.
    if (auto* gui = Gui::GuiInput::Find(GetWorld()); gui && gui->TakeIfCovered(screenPixel)) return;
    gesture_.data = PointerEventData{};
    // Set before Aim, which subtracts the old position, so the delta of a press is zero.
    gesture_.data.position = screenPixel;
    Aim(screenPixel);
    gesture_.data.pressPosition = screenPixel;
    gesture_.data.pressWorldPosition = gesture_.data.worldPosition;
    pressed_ = true;
    gesture_.Press();
}

void InputSystem::PointerMoved(Vector2 screenPixel) {
    if (!pressed_) {
        gesture_.data.position = screenPixel;
        return;
    }
    Aim(screenPixel);
    gesture_.Move(dragThreshold_);
}

void InputSystem::PointerReleased(Vector2 screenPixel) {
    if (!pressed_) return;
    Aim(screenPixel);
    // Cleared before the handlers run, so one that asks IsPointerDown during the release reads
    // false.
    pressed_ = false;
    gesture_.Release();
}

void InputSystem::BackKeyPressed() {
    backKeyFrame_ = GetWorld().GetTime().FrameCount();
}

bool InputSystem::BackKeyDown() const {
    // No reset is needed: a key reported in frame 41 stops matching in frame 42.
    return backKeyFrame_ && *backKeyFrame_ == GetWorld().GetTime().FrameCount();
}

void InputSystem::AppEventReported(AppEvent event) { GetWorld().PostAppEvent(event); }

}  // namespace Engine
