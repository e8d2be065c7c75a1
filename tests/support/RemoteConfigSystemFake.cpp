/*
 * Keeps the configuration as a map of JSON texts: both Initialize overloads merge into it and then
 * announce readiness, and lookups read from it.
 */
#include "RemoteConfigSystemFake.h"

namespace Tarrow::Modules::RemoteConfigSystem {

// {"a": 1, "b": "x"} gives a as 1 and b as "x", quotes included, so each text can be parsed again
// by GetValue.
RemoteConfigSystemFake::Data RemoteConfigSystemFake::RetrieveDataDict(std::string_view json) {
    const auto parsed = JsonSerializer::Parse(json);
    if (!parsed.is_object()) throw JsonSerializationException("RemoteConfigSystemFake: expected a JSON object");
    Data entries;
    for (const auto& [name, value] : parsed.items()) entries[name] = JsonSerializer::Print(value, false);
    return entries;
}

void RemoteConfigSystemFake::Initialize(std::string_view json) {
    Initialize(RetrieveDataDict(json));
}

// Keys missing from entries keep their earlier values.
void RemoteConfigSystemFake::Initialize(const Data& entries) {
    for (const auto& [key, value] : entries) data_.insert_or_assign(key, value);
    NotifyInitializationFinish();
}

// The flag is set before the event, so subscribers already see InitialFetchDone as true.
void RemoteConfigSystemFake::NotifyInitializationFinish() {
    initialFetchDone_ = true;
    onConfigReady_.Raise();
}

std::vector<std::string> RemoteConfigSystemFake::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : data_) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> RemoteConfigSystemFake::GetValueString(std::string_view key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? std::string() : found->second;
}

// Built on first use, then reused.
const JsonSerializer& RemoteConfigSystemFake::Serializer() const {
    if (!serializer_) serializer_.emplace();
    return *serializer_;
}

}  // namespace Tarrow::Modules::RemoteConfigSystem
