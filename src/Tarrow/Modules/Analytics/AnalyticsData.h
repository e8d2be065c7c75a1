#pragma once
// The automatic trackers' persisted counters, one per process, kept in the keyed store under
// "analytics_data". An older release kept them in the file "analytics-data.json", which is read once
// and removed after the record has been saved in its new place.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::AnalyticsSystem {

class Data {
public:
    bool FirstLaunch = true;
    std::int32_t LaunchNumber = 0;
    std::int64_t PlayedSeconds = 0;

    // The instance: loaded on first use, a new record when nothing could be read.
    static Data& Get();
    static void Set(const Data& data);
    // Writes the instance; then a legacy file it was read from is deleted.
    static void Save();

    // Forgets the instance, so the next Get loads again (a new process in tests).
    static void ResetForTests();

private:
    static std::optional<Data> Load();
    static void KeepAside();
    static std::optional<Data>& Slot();
    static bool& LegacyFilePending();
};

}  // namespace Tarrow::AnalyticsSystem

namespace Tarrow {

template <>
struct JsonContract<AnalyticsSystem::Data> {
    using S = AnalyticsSystem::Data;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("FirstLaunch", &S::FirstLaunch), JsonField("LaunchNumber", &S::LaunchNumber),
                               JsonField("PlayedSeconds", &S::PlayedSeconds));
    }
};

}  // namespace Tarrow
