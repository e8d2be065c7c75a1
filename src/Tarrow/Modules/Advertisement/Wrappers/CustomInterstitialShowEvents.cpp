/*
 * Counts registrations per event name, compares them with the targets given at construction and
 * writes the counts to the keyed store after each counted registration. The constructor loads the
 * stored counts first, so RegisterEvent continues from them. A failed save is only logged, and
 * pacing goes on with the counts in memory.
 */
#include "Tarrow/Modules/Advertisement/Wrappers/CustomInterstitialShowEvents.h"

#include <cstdint>
#include <exception>

#include "Tarrow/Data/CorruptRecord.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

CustomInterstitialShowEvents::CustomInterstitialShowEvents(std::map<std::string, int> targets)
    : _targetEventCounters(std::move(targets)) {
    LoadData();
}

bool CustomInterstitialShowEvents::RegisterEvent(const std::string& eventName) {
    const auto target = _targetEventCounters.find(eventName);
    if (target == _targetEventCounters.end()) return false;
    const auto stored = _data.EventCounters.find(eventName);
    // Wide, so a stored count at the int limit cannot overflow.
    const std::int64_t count = (stored == _data.EventCounters.end() ? 0 : stored->second) + std::int64_t{1};
    // With a target of 3 the calls count 1, 2 and 3; the third answers true and stores 0. At-least
    // rather than equal also covers a stored count above the target: 5 stored against 3 gives 6
    // and passes.
    const bool reached = count >= target->second;
    _data.EventCounters[eventName] = reached ? 0 : static_cast<int>(count);
    SaveData();
    return reached;
}

void CustomInterstitialShowEvents::LoadData() {
    Data loaded;
    try {
        loaded = DataCache::LoadData<Data>(DataKey).value_or(Data{});
    } catch (const std::exception& e) {
        CorruptRecord::KeepAside(DataKey, "Interstitial event counters", e.what());
        loaded = Data{};
    }
    for (auto& [name, count] : loaded.EventCounters) {
        if (count >= 0) continue;
        Debug::LogWarning("Interstitial event counters: the count of \"" + name +
                          "\" is negative; it starts from 0");
        count = 0;
    }
    _data = std::move(loaded);
}

void CustomInterstitialShowEvents::SaveData() const {
    try {
        DataCache::SaveData(DataKey, _data);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Interstitial event counters cannot be stored: ") + e.what());
    }
}

}  // namespace Tarrow::Modules::Advertisement::Wrappers
