#pragma once
// Tweens placed on one timeline: appended after what is there, joined to the start of the last appended,
// or inserted at a time. Children keep their own eases, delays, loops and completions; the sequence's time
// base and target checks apply to all of them. Endless children are refused (logged). A sequence plays
// once: it has no loops of its own.

#include <memory>
#include <vector>

#include "engine/Tween/Tween.h"

namespace Engine {

class Sequence final : public Tween {
public:
    explicit Sequence(uint64_t id) : Tween(id, 0) {}

    void Append(std::unique_ptr<Tween> tween);
    void Join(std::unique_ptr<Tween> tween);
    void Insert(double time, std::unique_ptr<Tween> tween);
    void AppendInterval(double seconds);
    // Where the next Append goes.
    double EndTime() const { return Time::Seconds(end_); }

    Tween* FindChild(uint64_t id) override;
    // Kills the children that belong to the object; true if any did.
    bool KillChildren(const Object& object);

protected:
    void Apply(float eased, double loopTime) override;

private:
    struct Child {
        Nanos Start;
        std::unique_ptr<Engine::Tween> Item;
    };

    void Place(Nanos start, std::unique_ptr<Tween> tween);

    std::vector<Child> children_;
    Nanos end_{0};
    Nanos lastStart_{0};
};

}  // namespace Engine
