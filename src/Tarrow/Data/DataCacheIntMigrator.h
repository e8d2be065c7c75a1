#pragma once
// Older versions kept three counters as decimal text; their owners now read native ints. Runs once per
// install, as a start-up hook when the code is loaded.

#include <array>
#include <string_view>

namespace Tarrow {

class DataCacheIntMigrator {
public:
    static constexpr std::string_view MarkerKey = "DataCacheIntLongMigration";
    static constexpr std::array<std::string_view, 3> Keys{"consent3_terms", "targeted_ads",
                                                          "notifications_endround_events"};

    static void MigrateData();
};

}  // namespace Tarrow
