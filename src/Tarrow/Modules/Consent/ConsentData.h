#pragma once
// The older targeted-ads record {"ConsentGiven": bool}.

#include <string_view>
#include <tuple>

#include "Tarrow/Serialization/JsonField.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow::Modules::Consent {

struct ConsentData {
    bool ConsentGiven = false;

    bool IsConsentGiven() const { return ConsentGiven; }
    void SetIsConsentGiven(bool given) { ConsentGiven = given; }

    // Reads the record under `key` and deletes it. False, with the entry left in place, when the key is
    // missing or the record cannot be read; a missing or empty value reads as a new record.
    static bool TakeFromStore(std::string_view key, bool& given);
};

}  // namespace Tarrow::Modules::Consent

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Consent::ConsentData> {
    static constexpr auto Members() {
        return std::make_tuple(
            JsonField("ConsentGiven", &Tarrow::Modules::Consent::ConsentData::ConsentGiven));
    }
};
