/*
 * Carries counts stored under the old ad kinds over to the current kinds, the map overload
 * converting each key through the single-value one.
 */
#include "Tarrow/Modules/Advertisement/Stats/OldClassExtensions.h"

#include <stdexcept>

#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::Modules::Advertisement {

QVAdType OldClassExtensions::ToPostRefactoring(::Tarrow::Advertisement::QVAdType old) {
    const std::string name = EnumNames::ToString(old);
    if (auto current = EnumNames::FromString<QVAdType>(name)) return *current;
    throw std::runtime_error(TextFormat::Format("Error migrating old QVAdType to new one, for value: {0}", name));
}

DictionaryOfQVAdTypeInt OldClassExtensions::ToPostRefactoring(const ::Tarrow::Advertisement::DictionaryOfQVAdTypeInt& old) {
    DictionaryOfQVAdTypeInt current;
    // A key that fails to convert throws out of the loop, so the caller never gets a partial map.
    for (const auto& [kind, count] : old) current[ToPostRefactoring(kind)] = count;
    return current;
}

}  // namespace Tarrow::Modules::Advertisement
