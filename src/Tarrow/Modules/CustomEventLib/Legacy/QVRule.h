/*
 * Holds a metric with two bounds and maps them to their stored JSON names.
 */
#pragma once
// One comparison of the older design; -1 bounds when made without them.

#include <tuple>

#include "Tarrow/Modules/CustomEventLib/Legacy/QVLegacyEnums.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::OldQVCustomEvents {

struct QVRule {
    QVMetric metric = QVMetric::LAUNCH_DAYS;
    // Converter copies both bounds as they stand, so -1 reaches the current Rule as -1.
    float minValue = -1;
    float maxValue = -1;
};

}  // namespace Tarrow::OldQVCustomEvents

template <>
struct Tarrow::JsonContract<Tarrow::OldQVCustomEvents::QVRule> {
    using R = Tarrow::OldQVCustomEvents::QVRule;
    // Changing one of these strings would stop existing files from filling that member.
    static constexpr auto Members() {
        return std::make_tuple(JsonField("metric", &R::metric), JsonField("minValue", &R::minValue),
                               JsonField("maxValue", &R::maxValue));
    }
};
