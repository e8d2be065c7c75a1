#pragma once
// The rule set of "custom_events_config". An entry read as JSON null is kept empty and skipped.

#include <optional>
#include <tuple>
#include <vector>

#include "Tarrow/Modules/CustomEventLib/ComposedRule.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::CustomEvents {

struct RemoteConfig {
    std::vector<std::optional<ComposedRule>> Conditions;
};

}  // namespace Tarrow::CustomEvents

template <>
struct Tarrow::JsonContract<Tarrow::CustomEvents::RemoteConfig> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Conditions", &Tarrow::CustomEvents::RemoteConfig::Conditions));
    }
};
