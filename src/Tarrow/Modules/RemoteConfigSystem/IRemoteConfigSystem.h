#pragma once
// What every consumer of remote configuration holds. A consumer reads its key at once when
// InitialFetchDone is already true and otherwise waits for OnConfigReady; each OnConfigReady marks values
// that may have changed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::RemoteConfigSystem {

class IRemoteConfigSystem {
public:
    virtual ~IRemoteConfigSystem() = default;

    // Raised on the main thread each time a fetch attempt has finished, also when it failed or fetching
    // is switched off.
    virtual Event<>& OnConfigReady() = 0;
    virtual bool InitializationFinished() const = 0;
    virtual bool InitialFetchDone() const = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    // None when the key is absent or its value is empty.
    virtual std::optional<std::string> GetValueString(std::string_view key) const = 0;

    // The value parsed as JSON into a new T with the keyed store's serializer; none when the key is absent
    // or its value empty. Text that is no JSON, or JSON that does not fit T, raises to the caller.
    template <class T>
    std::optional<T> GetValue(std::string_view key) const {
        auto text = GetValueString(key);
        if (!text || text->empty()) return std::nullopt;
        return DataCache::Deserialize<T>(*text);
    }
};

}  // namespace Tarrow::Modules::RemoteConfigSystem
