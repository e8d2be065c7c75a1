/*
 * Converts the package list to and from JSON through the plain mode of the serializer, with the
 * fields named by the JsonContract in the header.
 */
#include "Tarrow/DebugMenu/PackageDetails.h"

#include <exception>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow::DebugMenu {

std::string PackageDetails::GetJsonString(const std::vector<PackageDetails>& list) {
    return JsonSerializer(JsonSerializer::Mode::Plain).Serialize(list, true);
}

std::optional<std::vector<PackageDetails>> PackageDetails::Parse(std::string_view text) {
    try {
        const auto json = JsonSerializer::Parse(text);
        // Thrown inside the try, so valid JSON of another shape ends like malformed text: one
        // logged error and nullopt.
        if (!json.is_array()) throw JsonSerializationException("expected an array of packages");
        std::vector<PackageDetails> list;
        JsonSerializer(JsonSerializer::Mode::Plain).Populate(json, list);
        return list;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("PackageDetails: the package list could not be read: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace Tarrow::DebugMenu
