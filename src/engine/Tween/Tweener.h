#pragma once
// Runs tweens and tween delayed calls at the frame loop's tween step (World step 7), each on scaled or
// unscaled frame time. A tween made before that step first moves in the same frame; one made inside it
// (from a callback) waits for the next frame, so a delayed call of 0 s never fires inside the call that
// made it. Destroy the Tweener before its world.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Tween/PathTween.h"
#include "engine/Tween/PropertyTween.h"
#include "engine/Tween/SequenceHandle.h"
#include "engine/Tween/TweenHandle.h"
#include "engine/Ui/Vec2.h"

namespace Engine {

class World;
class Transform;
namespace Ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Ui

class Tweener {
public:
    // Takes the world's tween step.
    explicit Tweener(World& world);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Any value from its current value (read when the delay is over) to `end`. `target` (may be null) is the
    // object written to: the tween dies with it and Kill(target) finds it.
    template <class T>
    TweenHandle To(Object* target, std::function<T()> get, std::function<void(const T&)> set, T end,
                   double duration) {
        return Add(target, std::make_unique<PropertyTween<T>>(nextId_, duration, std::move(get),
                                                              std::move(set), std::move(end)));
    }
    // A float from `from` to `to`, handed to `onStep` at every step.
    TweenHandle Value(Object* target, float from, float to, double duration,
                      std::function<void(float)> onStep);
    // Along a Catmull-Rom path (see PathTween).
    template <class T>
    TweenHandle Path(Object* target, std::vector<T> points, double duration,
                     std::function<void(const T&)> set) {
        return Add(target,
                   std::make_unique<PathTween<T>>(nextId_, duration, std::move(points), std::move(set)));
    }
    TweenHandle DelayedCall(Object* target, double seconds, std::function<void()> call);
    SequenceHandle CreateSequence();

    // World transforms.
    TweenHandle Move(Transform& transform, Vector3 position, double duration);
    TweenHandle MoveLocal(Transform& transform, Vector3 position, double duration);
    // Each Euler angle on its own, from the current local angles.
    TweenHandle RotateLocal(Transform& transform, Vector3 eulerDegrees, double duration);
    // Turns about a local axis by an angle in total.
    TweenHandle RotateAround(Transform& transform, Vector3 localAxis, float degrees, double duration);
    TweenHandle Scale(Transform& transform, Vector3 scale, double duration);

    // UI rectangles, canvas groups and graphics.
    TweenHandle MoveAnchored(Ui::RectTransform& rect, Ui::Vec2 position, double duration);
    TweenHandle MoveAnchoredX(Ui::RectTransform& rect, float x, double duration);
    TweenHandle MoveAnchoredY(Ui::RectTransform& rect, float y, double duration);
    TweenHandle RotateZ(Ui::RectTransform& rect, float degrees, double duration);
    TweenHandle Scale(Ui::RectTransform& rect, Ui::Vec2 scale, double duration);
    TweenHandle Height(Ui::RectTransform& rect, float height, double duration);
    TweenHandle Alpha(Ui::CanvasGroup& group, float alpha, double duration);
    TweenHandle Alpha(Ui::Graphic& graphic, float alpha, double duration);

    // Removes the tweens and delayed calls of the object (or of its game object's components), also inside
    // sequences: by default without end values or completions, with `complete` after applying both.
    int Kill(const Object& target, bool complete = false);
    bool Kill(const TweenHandle& tween, bool complete = false);
    bool IsTweening(const Object& target) const;
    size_t Count() const;

    Tween* Find(uint64_t id) const;
    // Hands a tween that has not yet finished to a sequence.
    std::unique_ptr<Tween> Take(uint64_t id);
    std::unique_ptr<Tween> MakeCall(std::function<void()> call);

    // Frame step 7; the world calls it.
    void Update();

private:
    TweenHandle Add(Object* target, std::unique_ptr<Tween> tween);
    template <class F>
    void ForEach(F&& f) const;

    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;  // start at the next update
    uint64_t nextId_ = 1;
};

}  // namespace Engine
