// The interstitial every-Nth counters' reader: the stored "CustomInterstitialShowEvents" record, as stored
// text and as raw preference text. It never raises, keeps an unreadable record aside, holds no negative
// count, counts on without overflow, and a second start reads back what the first one saved.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Data/CorruptRecord.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/Advertisement/Wrappers/CustomInterstitialShowEvents.h"

namespace {

using Tarrow::Modules::Advertisement::Wrappers::CustomInterstitialShowEvents;

void Require(bool condition) {
    if (!condition) std::abort();
}

void RequireSound(const CustomInterstitialShowEvents& counters) {
    for (const auto& [name, count] : counters.EventCounters()) Require(count >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    FuzzStore::Fresh();
    const std::string key(CustomInterstitialShowEvents::DataKey);
    const std::string text(input.Text());
    if (input.Reader(2) == 0)
        Tarrow::DataCache::SaveString(key, text);
    else
        Tarrow::DataCache::Storage().SetString(key, text);

    const std::map<std::string, int> targets = {{"a", 3}, {"b", 1}, {"c", 2147483647}};
    CustomInterstitialShowEvents first(targets);
    RequireSound(first);
    const bool keptAside = Tarrow::DataCache::Storage().HasKey(Tarrow::CorruptRecord::AsideKey(key));
    if (keptAside) Require(first.EventCounters().empty());
    for (const char* name : {"a", "b", "c"}) first.RegisterEvent(name);
    RequireSound(first);
    const auto counted = first.EventCounters();
    Require(!first.RegisterEvent("missing"));
    Require(first.EventCounters() == counted);

    const CustomInterstitialShowEvents second(targets);
    Require(second.EventCounters() == first.EventCounters());
    return 0;
}
