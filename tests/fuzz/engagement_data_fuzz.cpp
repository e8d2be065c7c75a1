// The engagement data's readers: the world-time service's answer, the data cloud's own records as stored
// (any text in the preference store) and a provider's record as a pull decodes it. An answer either
// gives a UTC time or is refused; a stored cache always loads (damaged ones are kept aside); a record that
// decodes writes back to the same form.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Modules/DataCloud/CloudCacheStore.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/DataCloud/LocalCloud.h"
#include "Tarrow/Modules/OnlineTime/WorldTimeApiService.h"

namespace {

using namespace Tarrow::Modules::DataCloud;

void Require(bool condition) {
    if (!condition) std::abort();
}

void WorldTimeAnswer(std::string_view text) {
    Tarrow::Modules::OnlineTime::WorldTimeApiService service("host");
    try {
        service.ParseResponse(std::string(text));
    } catch (const std::exception&) {
        return;
    }
    Require(service.NowUtc().Kind() == Tarrow::DateTimeKind::Utc);
}

void StoredCaches(std::string_view text) {
    auto& store = FuzzStore::Fresh();
    store.Prefs().SetString(DataCloud::CacheSaveKey, text);
    store.Prefs().SetString(LocalCloud::CacheSaveKey, text);
    (void)CloudCacheStore::Load<DataCloud::CachedData>(DataCloud::CacheSaveKey);
    (void)CloudCacheStore::Load<LocalCloud::CachedData>(LocalCloud::CacheSaveKey);
}

void PulledRecord(std::string_view text) {
    std::optional<DataCloud::DataInfo> record;
    try {
        record = Tarrow::DataCacheLite::DecodeAndDeserialize<DataCloud::DataInfo>(text);
    } catch (const std::exception&) {
        return;
    }
    if (!record) return;
    const std::string encoded = Tarrow::DataCacheLite::SerializeAndEncode(*record);
    const auto again = Tarrow::DataCacheLite::DecodeAndDeserialize<DataCloud::DataInfo>(encoded);
    Require(again && again->Id == record->Id && again->Data == record->Data && again->Revision == record->Revision);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    switch (input.Reader(3)) {
        case 0:
            WorldTimeAnswer(input.Text());
            break;
        case 1:
            StoredCaches(input.Text());
            break;
        default:
            PulledRecord(input.Text());
            break;
    }
    return 0;
}
