#pragma once
// Moves along a Catmull-Rom spline through points[1] .. points[n-2]; the first and last points only steer
// the ends. Each segment takes an equal share of the eased time.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Tween/Tween.h"

namespace Engine {

template <class T>
class PathTween final : public Tween {
public:
    // Fewer than four points: the value goes straight from the first to the last.
    PathTween(uint64_t id, double duration, std::vector<T> points, std::function<void(const T&)> set)
        : Tween(id, duration), points_(std::move(points)), set_(std::move(set)) {}

    static T PointAt(const std::vector<T>& p, float t) {
        if (p.empty()) return T{};
        if (p.size() < 4) return p.front() + (p.back() - p.front()) * t;
        const int segments = static_cast<int>(p.size()) - 3;
        const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
        const int i = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
        const float u = scaled - static_cast<float>(i);
        const T& p0 = p[i];
        const T& p1 = p[i + 1];
        const T& p2 = p[i + 2];
        const T& p3 = p[i + 3];
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (u * u) +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (u * u * u)) *
               0.5f;
    }

protected:
    void Apply(float eased, double /*loopTime*/) override { set_(PointAt(points_, eased)); }

private:
    std::vector<T> points_;
    std::function<void(const T&)> set_;
};

}  // namespace Engine
