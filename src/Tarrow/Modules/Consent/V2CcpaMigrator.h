#pragma once
// The older "ccpa" record, read once and deleted.

#include <string_view>

namespace Tarrow::Modules::Consent {

class V2CcpaMigrator {
public:
    static constexpr std::string_view OldKey = "ccpa";
    static bool MigrateData(bool& given);
};

}  // namespace Tarrow::Modules::Consent
