#pragma once
// The serializer's converter for RemoteConfigDefaultsJson: reads a JSON object member by member into
// Entries (each value as its compact JSON text); anything but an object fails, and writing always fails,
// since the form is only ever read.

#include "Tarrow/Serialization/JsonConverter.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow::Modules::RemoteConfigSystem {

struct RemoteConfigDefaultsJson;

class RemoteConfigDefaultsConverter {
public:
    static JsonSerializer::Json Write(const RemoteConfigDefaultsJson& value, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, RemoteConfigDefaultsJson& value,
                     JsonSerializer::Reader& reader);
};

}  // namespace Tarrow::Modules::RemoteConfigSystem

namespace Tarrow {

template <>
struct JsonConverter<Modules::RemoteConfigSystem::RemoteConfigDefaultsJson>
    : Modules::RemoteConfigSystem::RemoteConfigDefaultsConverter {};

}  // namespace Tarrow
