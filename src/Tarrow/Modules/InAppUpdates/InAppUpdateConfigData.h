#pragma once
// The remote record "InAppUpdatesConfig": whether the module runs, and the ladder of day gaps. The
// ladder is [3, 7, 7] only when the member is absent (or null); a given list, also an empty one,
// replaces it, which the serializer's appending to a list already held would not do.

#include <optional>
#include <tuple>
#include <vector>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::InAppUpdates {

struct InAppUpdateConfigData {
    bool ShouldInitialize = false;
    std::optional<std::vector<int>> DaysToShow;

    std::vector<int> Ladder() const { return DaysToShow.value_or(std::vector<int>{3, 7, 7}); }
};

}  // namespace Tarrow::Modules::InAppUpdates

template <>
struct Tarrow::JsonContract<Tarrow::Modules::InAppUpdates::InAppUpdateConfigData> {
    using T = Tarrow::Modules::InAppUpdates::InAppUpdateConfigData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ShouldInitialize", &T::ShouldInitialize),
                               JsonField("DaysToShow", &T::DaysToShow));
    }
};
