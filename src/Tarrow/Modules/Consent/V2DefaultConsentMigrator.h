#pragma once
// The older "DefaultConsentProvider" record, read once and deleted.

#include <string_view>

namespace Tarrow::Modules::Consent {

class V2DefaultConsentMigrator {
public:
    static constexpr std::string_view OldKey = "DefaultConsentProvider";
    static bool MigrateData(bool& given);
};

}  // namespace Tarrow::Modules::Consent
