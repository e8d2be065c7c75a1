/*
 * Answers preference reads from in-memory maps, one for each value type, filled with
 * IosMigrationUtility's sample on construction and replaced as a whole by InjectData. Reads do not
 * convert between types, so a value is found just by the getter of the type it is stored under.
 * The event list that callers get lives apart from these maps, in a static list.
 */
#include "game_analytics/MockiOSPrefsSystem.h"

#include "game_analytics/IosMigrationUtility.h"

namespace Hearts {

namespace {

// The maps' std::less<> lets find take a string_view without building a std::string; the result is
// a copy, so later removals do not affect it.
template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& map, std::string_view key) {
    auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

// A missing key is left alone, which lets RemoveKey try all four maps without knowing the type.
template <class Map>
void Erase(Map& map, std::string_view key) {
    auto found = map.find(key);
    if (found != map.end()) map.erase(found);
}

}  // namespace

const std::vector<std::string>& MockiOSPrefsSystem::SampleEventNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {
        "evt_LD3_OpenAppD5",  "evt_LD4_OpenAppD10", "evt_OpenAppD1",     "evt_OpenAppD2",
        "evt_OpenAppD3",      "evt_OpenAppD5",      "evt_OpenAppD7",     "evt_OpenAppD10",
        "evt_OpenAppD14",     "evt_OpenAppD30",     "evt_LD2_OpenAppD3", "evt_LD5_OpenAppD7",
        "evt_LD7_OpenAppD14", "evt_GS5_LimitD1",    "evt_GS10_LimitD1",  "evt_GS20_LimitD3",
        "evt_GE5_LimitD1",    "evt_GE10_LimitD2",   "evt_GE25_LimitD5",  "evt_SS3_LimitD1",
        "evt_SS5_LimitD2",    "evt_SS10_LimitD5",   "evt_MP5_LimitD1",   "evt_MP10_LimitD1",
        "evt_MP15_LimitD1",   "evt_MP20_LimitD2",   "evt_MP30_LimitD2",  "evt_MP60_LimitD5",
        "evt_LD2_MP10",       "evt_LD3_MP20",       "evt_LD5_MP30",      "evt_GE50_LimitD7",
        "evt_GS50_LimitD7",   "evt_MP45_LimitD1",   "evt_MP45_LimitD2",
    };
    return names;
}

MockiOSPrefsSystem::MockiOSPrefsSystem() : data_(IosMigrationUtility::GetData()) {}

bool MockiOSPrefsSystem::HasKey(std::string_view key) {
    // The sample's QVApStNOK is an int, so this says true for it while GetPreferenceBool gives
    // none.
    return data_.Booleans.contains(key) || data_.Integers.contains(key) || data_.Doubles.contains(key) ||
           data_.Strings.contains(key) || key == CustomEventsKey;
}

void MockiOSPrefsSystem::RemoveKey(std::string_view key) {
    Erase(data_.Booleans, key);
    Erase(data_.Integers, key);
    Erase(data_.Doubles, key);
    Erase(data_.Strings, key);
}

std::optional<double> MockiOSPrefsSystem::GetPreferenceDouble(std::string_view key) {
    return Find(data_.Doubles, key);
}
std::optional<int> MockiOSPrefsSystem::GetPreferenceInt(std::string_view key) {
    return Find(data_.Integers, key);
}
std::optional<bool> MockiOSPrefsSystem::GetPreferenceBool(std::string_view key) {
    return Find(data_.Booleans, key);
}
std::optional<std::string> MockiOSPrefsSystem::GetPreferenceString(std::string_view key) {
    return Find(data_.Strings, key);
}
std::optional<std::vector<std::string>> MockiOSPrefsSystem::GetDispatchedCustomEvents() {
    return SampleEventNames();
}

}  // namespace Hearts
