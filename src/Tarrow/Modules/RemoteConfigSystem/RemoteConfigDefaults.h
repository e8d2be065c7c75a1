#pragma once
// The built-in remote-configuration defaults, shipped with the app as an asset record
// (assets/remote-config/defaults.json: {"_keys": [...], "_values": [...]}, position by position). A value
// is stored exactly as a remote value would arrive: JSON text for records, plain text otherwise.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Framework/PreloadedAssetSingleton.h"

namespace Tarrow::Modules::RemoteConfigSystem {

class RemoteConfigDefaults : public PreloadedAssetSingleton<RemoteConfigDefaults> {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    RemoteConfigDefaults() = default;

    // The record read from its asset file and enabled; a missing or malformed file is logged and gives
    // an empty record.
    static std::unique_ptr<RemoteConfigDefaults> Load(const std::string& path);

    // Both lists refilled from Defaults (before the record is written).
    void OnBeforeSerialize();
    // Defaults refilled from the two lists; unequal or missing lists leave it empty with one error.
    void OnAfterDeserialize();

    Dictionary AsDictionaryStringObject() const { return Defaults; }

    std::optional<std::vector<std::string>> _keys = std::vector<std::string>{};
    std::optional<std::vector<std::string>> _values = std::vector<std::string>{};
    Dictionary Defaults;
};

}  // namespace Tarrow::Modules::RemoteConfigSystem
