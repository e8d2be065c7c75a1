/*
 * Reading flattens one JSON object into key and text pairs, one per member, and both a non-object
 * and an attempt to write end in an exception.
 */
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaultsConverter.h"

#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaultsJson.h"

namespace Tarrow::Modules::RemoteConfigSystem {

JsonSerializer::Json RemoteConfigDefaultsConverter::Write(const RemoteConfigDefaultsJson& /*value*/,
                                                         JsonSerializer::Writer& /*writer*/) {
    throw JsonSerializationException("Cannot serialize RemoteConfigDefaultsJSON");
}

void RemoteConfigDefaultsConverter::Read(const JsonSerializer::Json& json, RemoteConfigDefaultsJson& value,
                                         JsonSerializer::Reader& /*reader*/) {
    if (!json.is_object())
        throw JsonSerializationException("Expected Dictionary in " + JsonSerializer::Print(json, false));
    // Strings keep their JSON quotes: {"a": "x", "b": 1} stores "x" with its quotes and a bare 1.
    // A name that Entries already holds gets the new text.
    for (const auto& [name, member] : json.items())
        value.Entries.insert_or_assign(name, JsonSerializer::Print(member, false));
}

}  // namespace Tarrow::Modules::RemoteConfigSystem
