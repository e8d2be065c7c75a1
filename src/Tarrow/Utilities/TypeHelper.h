#pragma once

#include "Tarrow/Utilities/EnumNames.h"
#include "Tarrow/Utilities/SeededRandom.h"

namespace Tarrow {

class TypeHelper {
public:
    // One of the enumeration's values, drawn uniformly by a clock-seeded generator.
    template <NamedEnum E>
    static E GetRandomEnumValue() {
        const auto& entries = EnumTable<E>::Entries;
        SeededRandom random;
        return entries[random.Next(static_cast<std::uint32_t>(entries.size()))].first;
    }
};

}  // namespace Tarrow
