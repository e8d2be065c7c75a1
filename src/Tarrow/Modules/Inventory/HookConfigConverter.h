#pragma once
// The configuration writes a hook's settings as nested JSON; they are kept as their compact text.
#include "Tarrow/Modules/Inventory/HookConfig.h"
#include "Tarrow/Serialization/JsonConverter.h"
#include "Tarrow/Serialization/JsonSerializer.h"

template <>
struct Tarrow::JsonConverter<Tarrow::Modules::Inventory::HookConfig> {
    static JsonSerializer::Json Write(const Modules::Inventory::HookConfig& config, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, Modules::Inventory::HookConfig& config,
                     JsonSerializer::Reader& reader);
};
