#pragma once
// One comparison of a counter with a lower bound (inclusive) and an upper bound (exclusive, ignored when
// 0 or below).

#include <tuple>

#include "Tarrow/Modules/CustomEventLib/Metric.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::CustomEvents {

class ICustomEventLib;

struct Rule {
    static constexpr double FromMicros = 1e-6;

    CustomEvents::Metric Metric = Metric::LaunchDays;
    float MinValue = -1;
    float MaxValue = -1;

    Rule() = default;
    Rule(CustomEvents::Metric metric, int minValue, int maxValue)
        : Metric(metric), MinValue(static_cast<float>(minValue)), MaxValue(static_cast<float>(maxValue)) {}

    bool Check(ICustomEventLib& eventLib) const;
    // The counter the metric names, or -1 for a metric outside the table.
    float Value(ICustomEventLib& eventLib) const;
};

}  // namespace Tarrow::CustomEvents

template <>
struct Tarrow::JsonContract<Tarrow::CustomEvents::Rule> {
    using R = Tarrow::CustomEvents::Rule;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Metric", &R::Metric), JsonField("MinValue", &R::MinValue),
                               JsonField("MaxValue", &R::MaxValue));
    }
};
