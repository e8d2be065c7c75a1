/*
 * Animate starts the Animating routine, which picks the animation for the item id, runs
 * IconSequence and then reports the finish. IconSequence launches icons at a fixed interval, and
 * Launch hands each one to TableTweens, which moves it, scales it and triggers its removal on
 * landing. Routines thus decide when icons start and tweens carry those already flying. Without a
 * prototype, a copy builder or TableTweens no icon appears, yet the timing and the finish callback
 * still run.
 */
#include "screens/rewards/UiFlyingItems.h"

#include <stdexcept>

#include "engine/Routine.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"
#include "game/Animation/TableTweens.h"
#include "game/session/GameController.h"

namespace Hearts {

using Engine::Vector3;

void UiFlyingItems::OnAwake() {
    if (auto* prototype = Template.Get()) prototype->SetActive(false);
}

const UiFlyingItems::RewardAnimation& UiFlyingItems::GetAnimation(const std::string& itemId) const {
    if (itemId == GameController::UndoItem) return UndoAnimation;
    throw std::invalid_argument("Unknown reward type: " + itemId);
}

// The outer points lie one unit beyond each end along the line. From (0,0) to (100,0) with factor
// 120 this gives (-1,0), (0,0), (50,-120), (100,0), (101,0). If the ends coincide, the direction
// is zero and so is the bulge, which avoids a division by zero.
std::vector<Vector3> UiFlyingItems::PathPoints(Vector3 from, Vector3 to, float curveFactor) {
    const Vector3 d = to - from;
    const float length = d.Length();
    const Vector3 u = length > 0.00001f ? d * (1.0f / length) : Vector3{};
    const Vector3 side{u.y, -u.x, 0};
    return {from - u, from, (from + to) * 0.5f + side * curveFactor, to, to + u};
}

void UiFlyingItems::Animate(Vector3 from, Vector3 to, const std::string& itemId, int count) {
    StartRoutine(Animating(from, to, itemId, count));
}

void UiFlyingItems::Animate(Vector3 from, Vector3 to, const Tarrow::Modules::Inventory::Item& item) {
    Animate(from, to, item.ItemId, item.Count);
}

// Takes the id by value because the routine outlives the call that started it. The cancel callback
// is dropped before onFinish runs, so a completed flight can't be reported as cancelled too.
Engine::Routine UiFlyingItems::Animating(Vector3 from, Vector3 to, std::string itemId, int count,
                                         std::function<void()> onFinish, std::function<void()> onCancel) {
    onCancelCallback = std::move(onCancel);
    const RewardAnimation& animation = GetAnimation(itemId);
    const int icons = animation.FixedCount == -1 ? count : animation.FixedCount;
    co_await IconSequence(animation.Icon, icons, animation.MotionInterval, from, to);
    onCancelCallback = nullptr;
    if (onFinish) onFinish();
}

Engine::Routine UiFlyingItems::IconSequence(const std::optional<Engine::Ui::Sprite>& icon, int count, float interval,
                                            Vector3 from, Vector3 to) {
    const auto path = PathPoints(from, to, MotionCurveFactor);
    for (int i = 0; i < count; ++i) {
        Launch(icon, path, from);
        co_await Engine::Wait::Seconds(interval);
    }
    // Waits out the rest of the last icon's flight. With 3 icons, 0.12 between them and 0.6 per
    // flight, the loop takes 0.36 and this adds 0.48, ending at 0.84, just when the icon launched
    // at 0.24 lands.
    if (count > 0 && MotionTime > interval) co_await Engine::Wait::Seconds(MotionTime - interval);
}

void UiFlyingItems::Launch(const std::optional<Engine::Ui::Sprite>& icon, const std::vector<Vector3>& path, Vector3 from) {
    auto* prototype = Template.Get();
    auto* tweens = TableTweens::Get();
    if (!prototype || !TemplateCopy || !tweens) return;
    Engine::GameObject& copy = TemplateCopy->InstantiateAt(GetWorld(), prototype->Parent(), from);
    if (auto* image = copy.GetComponentInChildren<Engine::Ui::Image>(true)) image->SetSprite(icon);
    copy.SetActive(true);
    auto* rect = copy.GetComponent<Engine::Ui::RectTransform>();
    if (!rect) {
        GetWorld().Destroy(copy);
        return;
    }
    ++inFlight;
    Engine::Handle<Engine::GameObject> flying = &copy;
    // Either the component or the icon may be gone when the tween completes, so the callback holds
    // handles and checks both.
    Engine::Handle<UiFlyingItems> self = this;
    tweens->Path<Vector3>(rect, path, MotionTime, [rect](const Vector3& at) { Engine::Ui::UiTemplate::PlaceAt(*rect, at); })
        .OnComplete([self, flying] {
            if (auto* items = self.Get()) --items->inFlight;
            if (auto* object = flying.Get()) object->GetWorld().Destroy(*object);
        });
    // Two loops of half the flight time: at 0.6 seconds the icon grows to 1.4 for 0.3 and shrinks
    // back for 0.3.
    tweens->Scale(*rect, {ScaleFactor, ScaleFactor}, MotionTime * 0.5).SetLoops(2, Engine::LoopType::Yoyo);
}

void UiFlyingItems::StopAllAnimations() {
    StopAllRoutines();
    // Moved out and cleared before the call, so a callback that registers a new one doesn't have
    // it wiped afterwards.
    if (auto cancel = std::move(onCancelCallback)) {
        onCancelCallback = nullptr;
        cancel();
    }
}

}  // namespace Hearts
