// The revenue aggregate's readers: the remote value "ad_revenue_params" and the stored record
// "ad_revenue_agg" (as the keyed store wrote it, or any raw text in the preference store). Every input
// gives an aggregator with a finite threshold and no negative sum, which then adds, sends and saves.

#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "engine/GameObject.h"

namespace {

using Tarrow::Modules::Advertisement::Revenue::PaidEventsAggregator;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;

void Require(bool condition) {
    if (!condition) std::abort();
}

void Check(const PaidEventsAggregator& aggregator) {
    Require(std::isfinite(aggregator.ThresholdInMicrodollars()));
    const auto& data = aggregator.Data();
    Require(data.TotalMicros >= 0);
    for (const auto* map : {&data.PerType, &data.PerNetwork})
        for (const auto& [name, sum] : *map) Require(sum >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    auto& store = FuzzStore::Fresh();
    RemoteConfigSystemFake remote;
    const std::string text(input.Text());
    switch (input.Reader(3)) {
        case 0:
            remote.SetInitialFetchDone(true);
            remote.Initialize(RemoteConfigSystemFake::Data{{PaidEventsAggregator::RemoteConfigData::KeyName, text}});
            break;
        case 1:
            Tarrow::DataCache::SaveString(PaidEventsAggregator::PaidData::PrefsKey, text);
            break;
        default:
            Tarrow::DataCache::Storage().SetString(PaidEventsAggregator::PaidData::PrefsKey, text);
            break;
    }
    auto& object = store.World().CreateObject("PaidEventsAggregator");
    auto& aggregator = object.AddComponent<PaidEventsAggregator>();
    aggregator.Initialize(&remote);
    Check(aggregator);
    aggregator.AggregateEvent(1, "banner", text);
    Check(aggregator);
    aggregator.EvaluateAndSendEvent(true);
    Require(aggregator.Data().TotalMicros == 0);
    store.World().Destroy(object);
    store.World().Step();
    return 0;
}
