/*
 * Loads the default configuration values from a JSON record that holds them as two parallel lists,
 * "_keys" and "_values", and joins them into the Defaults map. Load fills the lists, then
 * OnAfterDeserialize builds the map, and OnEnable runs last, when the map is ready. Problems with
 * the file are logged, and the caller still gets a record.
 */
#include "RemoteConfigDefaults.h"

#include "Tarrow/Logging/Debug.h"
#include "platform/Files.h"
#include "platform/JsonText.h"

namespace Tarrow::Modules::RemoteConfigSystem {

namespace {

// An absent or null list gives none, which differs from an empty list; an entry that is not a
// string throws, and Load catches it.
std::optional<std::vector<std::string>> ReadList(const nlohmann::ordered_json& json, const char* name) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return std::nullopt;
    return it->get<std::vector<std::string>>();
}

}  // namespace

std::unique_ptr<RemoteConfigDefaults> RemoteConfigDefaults::Load(const std::string& path) {
    auto record = std::make_unique<RemoteConfigDefaults>();
    if (auto text = Platform::Files::ReadText(path)) {
        try {
            auto json = Platform::JsonText::Parse(*text);
            if (!json.is_object()) throw std::invalid_argument("expected a JSON object");
            record->_keys = ReadList(json, "_keys");
            record->_values = ReadList(json, "_values");
        } catch (const std::exception& e) {
            Debug::LogError("RemoteConfigDefaults: " + path + " is unreadable: " + e.what());
            // Both lists are reset, even if the keys had already been read, so their counts match
            // at zero and the step below logs no second error.
            record->_keys.emplace();
            record->_values.emplace();
        }
    } else {
        Debug::LogError("RemoteConfigDefaults: no defaults record at " + path);
    }
    record->OnAfterDeserialize();
    record->OnEnable();
    return record;
}

void RemoteConfigDefaults::OnBeforeSerialize() {
    // Rebuilt from the map in one pass, so both lists have equal length and index i pairs a key
    // with its value.
    _keys.emplace();
    _values.emplace();
    for (const auto& [key, value] : Defaults) {
        _keys->push_back(key);
        _values->push_back(value);
    }
}

void RemoteConfigDefaults::OnAfterDeserialize() {
    Defaults.clear();
    const size_t keyCount = _keys ? _keys->size() : 0;
    const size_t valueCount = _values ? _values->size() : 0;
    // A mismatch drops everything, since the pairing can no longer be trusted: three keys with two
    // values leave Defaults empty.
    if (!_keys || !_values || keyCount != valueCount) {
        Debug::LogErrorFormat("Discrepancy between keys and values. Keys count:{0}, values count:{1}. Defaults "
                              "isn't deserialized!",
                              static_cast<long long>(keyCount), static_cast<long long>(valueCount));
        return;
    }
    // A repeated key keeps its last value: keys a, b, a with values 1, 2, 3 give a=3 and b=2.
    for (size_t i = 0; i < keyCount; ++i) Defaults.insert_or_assign((*_keys)[i], (*_values)[i]);
}

}  // namespace Tarrow::Modules::RemoteConfigSystem
