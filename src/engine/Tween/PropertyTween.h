#pragma once
// A tween of one value of any type with +, - and * by a float: from the current value (read when the delay
// is over) or a given start, to an end value.

#include <functional>
#include <optional>
#include <utility>

#include "engine/Tween/Tween.h"

namespace Engine {

template <class T>
class PropertyTween final : public Tween {
public:
    PropertyTween(uint64_t id, double duration, std::function<T()> get, std::function<void(const T&)> set,
                  T end, std::optional<T> from = std::nullopt)
        : Tween(id, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(std::move(end)),
          from_(std::move(from)) {}

    void SetFrom(T from) { from_ = std::move(from); }

protected:
    void Begin() override { start_ = from_ ? *from_ : get_(); }
    void Apply(float eased, double /*loopTime*/) override { set_(start_ + (end_ - start_) * eased); }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T end_;
    std::optional<T> from_;
    T start_{};
};

}  // namespace Engine
