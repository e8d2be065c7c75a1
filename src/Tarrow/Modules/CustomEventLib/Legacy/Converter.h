#pragma once
// Turns the older custom-events storage (two files in the data folder and four preference texts) into
// the current record. Nothing in the app calls it; it reads what an earlier version may have left.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarrow/Modules/CustomEventLib/ComposedRule.h"
#include "Tarrow/Modules/CustomEventLib/Data.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/LegacyDictionaries.h"

namespace Tarrow::CustomEvents {

class Converter {
public:
    static constexpr int ObsoletFormatVersion = 0;

    static std::string PathSerializationConditions();
    static std::string PathSerializationEvents();

    // The stored format version, 0 for storage of the older design, none without either.
    static std::optional<int> GetVersion();
    static bool HasToBeConverted();
    static std::optional<Data> ConvertToTheLatestVersion();
    // Any error is logged and gives none.
    static std::optional<Data> ConvertFromObsoletDataToLatest();
    static void ClearObsoletData();
    // The legacy rules as current ones; one entry per name, its flag true when any was sent.
    static std::vector<std::pair<ComposedRule, bool>> ConvertConditions();
    // None for a missing file; a file that does not read is logged and gives none.
    static std::optional<OldQVCustomEvents::DictionaryOfQVComposedRulesBoolean> LoadConditions();
    static std::optional<OldQVCustomEvents::DictionaryOfQVCustomEventTriggerTypeLong> LoadEvents();

    // A preference date of the older design (local time in the invariant or the ISO form), as UTC.
    static std::optional<DateTime> ParseLegacyDate(std::string_view text);
};

}  // namespace Tarrow::CustomEvents
