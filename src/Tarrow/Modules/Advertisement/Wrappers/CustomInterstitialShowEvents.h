#pragma once
// Every-Nth pacing of named interstitial events: each registration of a name counts up to its remote
// target and answers true when it reaches it, then starts again from 0. The running counts are kept in the
// keyed store under "CustomInterstitialShowEvents", so they continue across set-ups and launches. A stored
// record that does not read is logged, kept as "<key>_corrupt" and the counts start from 0; a negative
// stored count is taken as 0.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

class CustomInterstitialShowEvents {
public:
    static constexpr std::string_view DataKey = "CustomInterstitialShowEvents";

    struct Data {
        std::map<std::string, int> EventCounters;
    };

    // `targets`: the remote InterstitialEvents. Loads the stored counts.
    explicit CustomInterstitialShowEvents(std::map<std::string, int> targets);

    // False, and nothing changes, for a name without a target. A target of 1 or less answers true every
    // time.
    bool RegisterEvent(const std::string& eventName);
    void LoadData();
    void SaveData() const;

    const std::map<std::string, int>& TargetEventCounters() const { return _targetEventCounters; }
    const std::map<std::string, int>& EventCounters() const { return _data.EventCounters; }

private:
    std::map<std::string, int> _targetEventCounters;
    Data _data;
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers

namespace Tarrow {

template <>
struct JsonContract<Modules::Advertisement::Wrappers::CustomInterstitialShowEvents::Data> {
    using R = Modules::Advertisement::Wrappers::CustomInterstitialShowEvents::Data;
    static constexpr auto Members() { return std::make_tuple(JsonField("EventCounters", &R::EventCounters)); }
};

}  // namespace Tarrow
