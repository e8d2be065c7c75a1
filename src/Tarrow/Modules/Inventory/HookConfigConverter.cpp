/*
 * Converts a hook binding to and from a JSON object, checking the type of its two text members on
 * reading.
 */
#include "HookConfigConverter.h"

namespace Tarrow {

using Modules::Inventory::HookConfig;

JsonSerializer::Json JsonConverter<HookConfig>::Write(const HookConfig& config, JsonSerializer::Writer&) {
    JsonSerializer::Json json = JsonSerializer::Json::object();
    json["ItemId"] = config.ItemId;
    json["Hook"] = config.Hook;
    json["Data"] = config.Data.value_or("{}");
    return json;
}

void JsonConverter<HookConfig>::Read(const JsonSerializer::Json& json, HookConfig& config, JsonSerializer::Reader&) {
    // Starting from a fresh value means that a null document or an absent member leaves defaults,
    // not what the target held before.
    config = HookConfig{};
    if (json.is_null()) return;
    if (!json.is_object()) JsonSerializer::Reader::Fail("HookConfig", "expected an object");
    const auto text = [&](const char* name) -> std::string {
        const auto it = json.find(name);
        if (it == json.end() || it->is_null()) return {};
        if (!it->is_string()) JsonSerializer::Reader::Fail(std::string("HookConfig.") + name, "expected a string");
        return it->get<std::string>();
    };
    config.ItemId = text("ItemId");
    config.Hook = text("Hook");
    const auto data = json.find("Data");
    // Absent and null both leave Data unset. Other values are turned into text here, and their
    // meaning is left to the handler.
    if (data != json.end() && !data->is_null()) config.Data = JsonSerializer::Print(*data, false);
}

}  // namespace Tarrow
