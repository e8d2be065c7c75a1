#pragma once
// The older terms entry "terms": present means accepted; read once and deleted.

#include <string_view>

namespace Tarrow::Modules::Consent {

class V2TermsMigrator {
public:
    static constexpr std::string_view OldKey = "terms";
    static bool MigrateData(bool& accepted);
};

}  // namespace Tarrow::Modules::Consent
