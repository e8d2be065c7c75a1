#pragma once
// ADAPTER, until the keyed store DataCache lands: the calls consent makes on it. Texts and records come
// back decoded (DataCache keeps them as Base64 of UTF-8); integers are native. The app (or a test) puts
// the store in ServiceLocator<IKeyedStore>; switch the consent code to DataCache once it exists.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarrow {

class IKeyedStore {
public:
    virtual ~IKeyedStore() = default;
    virtual bool HasData(std::string_view id) const = 0;
    // 0 for a missing entry.
    virtual std::int32_t GetInt(std::string_view id) const = 0;
    virtual void SaveInt(std::string_view id, std::int32_t value) = 0;
    // None for a missing or empty entry; raises std::invalid_argument for text that is not Base64.
    virtual std::optional<std::string> LoadString(std::string_view id) const = 0;
    virtual void SaveString(std::string_view id, std::string_view value) = 0;
    virtual void RemoveData(std::string_view id) = 0;

    // The installed store; raises std::logic_error when there is none.
    static IKeyedStore& Current();
};

}  // namespace Tarrow
