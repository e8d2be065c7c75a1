#pragma once
// A JSON form for versions besides the history's: "major.minor.build" text, null for none. Reads null
// as none and texts of one to three parts (a lone major gets minor 0); other part counts read as none.

#include <optional>

#include "Tarrow/Modules/InstallationInfo/VersionNumber.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow::Modules::InstallationInfo {

class CustomVersionConverter {
public:
    // A version without a build part is written with build 0, so that the text reads back.
    static JsonSerializer::Json Write(const std::optional<VersionNumber>& version);
    // Raises JsonSerializationException "Error parsing version string: ..." for a part that is no
    // number and "Unexpected token or value when parsing version. ..." for anything but text or null.
    static std::optional<VersionNumber> Read(const JsonSerializer::Json& json);
};

}  // namespace Tarrow::Modules::InstallationInfo
