#pragma once
// Conversions from the earlier version's ad kinds to the current ones, by name.

#include "Tarrow/Modules/Advertisement/Stats/DictionaryOfQVAdTypeInt.h"
#include "Tarrow/Modules/Advertisement/Stats/Legacy/DictionaryOfQVAdTypeInt.h"

namespace Tarrow::Modules::Advertisement {

class OldClassExtensions {
public:
    // Raises std::runtime_error for a value the current kinds do not name.
    static QVAdType ToPostRefactoring(::Tarrow::Advertisement::QVAdType old);
    static DictionaryOfQVAdTypeInt ToPostRefactoring(const ::Tarrow::Advertisement::DictionaryOfQVAdTypeInt& old);
};

}  // namespace Tarrow::Modules::Advertisement
