#pragma once
// The two stored maps of the older design: counts per activity ("events.et") and rules with their sent
// flags ("conditions.et").

#include <cstdint>

#include "Tarrow/Modules/CustomEventLib/Legacy/QVComposedRule.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/QVLegacyEnums.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/SerializableDictionary.h"

namespace Tarrow::OldQVCustomEvents {

using DictionaryOfQVCustomEventTriggerTypeLong = SerializableDictionary<QVCustomEventTriggerType, std::int64_t>;
using DictionaryOfQVComposedRulesBoolean = SerializableDictionary<QVComposedRule, bool>;

}  // namespace Tarrow::OldQVCustomEvents
