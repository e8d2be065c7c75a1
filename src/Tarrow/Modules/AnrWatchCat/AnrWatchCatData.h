#pragma once
// The remote record "AnrWatchCatConfig": whether the outside watchdog runs, its settings (passed through
// as they come) and whether the crash reporter keeps its breadcrumbs. Missing keys read false or 0.

#include <tuple>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::AnrWatchCat {

struct AnrWatchCatData {
    bool ShouldInitialize = false;
    int TimeoutCheckDuration = 0;
    int CheckInterval = 0;
    int MaxCallstackDepth = 0;
    int RestartCount = 0;
    bool EnableBreadcrumbs = false;
    int WatchdogMode = 0;
};

}  // namespace Tarrow::Modules::AnrWatchCat

namespace Tarrow {

template <>
struct JsonContract<Modules::AnrWatchCat::AnrWatchCatData> {
    using D = Modules::AnrWatchCat::AnrWatchCatData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ShouldInitialize", &D::ShouldInitialize),
                               JsonField("TimeoutCheckDuration", &D::TimeoutCheckDuration),
                               JsonField("CheckInterval", &D::CheckInterval),
                               JsonField("MaxCallstackDepth", &D::MaxCallstackDepth),
                               JsonField("RestartCount", &D::RestartCount),
                               JsonField("EnableBreadcrumbs", &D::EnableBreadcrumbs),
                               JsonField("WatchdogMode", &D::WatchdogMode));
    }
};

}  // namespace Tarrow
