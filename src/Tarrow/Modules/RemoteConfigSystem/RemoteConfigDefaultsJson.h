#pragma once
// A set of remote-configuration defaults in its JSON form: one JSON object whose members are the keys,
// each value kept as the member's JSON text. Read through RemoteConfigDefaultsConverter; nothing in the
// app reads this form at run time.

#include <map>
#include <string>

#include "Tarrow/Serialization/JsonConverter.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow::Modules::RemoteConfigSystem {

struct RemoteConfigDefaultsJson {
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    Dictionary AsDictionaryStringObject() const { return Entries; }

    Dictionary Entries;
};

}  // namespace Tarrow::Modules::RemoteConfigSystem

#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaultsConverter.h"
