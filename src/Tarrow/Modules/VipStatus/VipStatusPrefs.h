#pragma once
// The last collection of the VIP daily bonus, kept in the keyed store under "VipStatusPrefs". The
// instant is written as invariant text "MM/dd/yyyy HH:mm:ss" in UTC.
#include <string>
#include <string_view>
#include <tuple>

#include "Tarrow/Serialization/JsonField.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::VipStatus {

class VipStatusPrefs {
public:
    static constexpr const char* PlayerPrefsKey = "VipStatusPrefs";

    struct Data {
        // Empty: never collected.
        std::string DailyBonusCollectedDateTime;
    };

    // Loads the stored record.
    VipStatusPrefs();
    // The stored record, or a new one when there is none; one that does not read is logged and
    // counts as never collected.
    void Load();
    void Save() const;
    // Save, then the store's flush: the collection is on disk when this returns.
    void SaveAndFlush() const;

    // 1970-01-01 UTC when never collected; the earliest instant when the text does not read.
    DateTime GetDailyBonusCollectedDateTime() const;
    // Stores and saves it.
    void SetDailyBonusCollectedDateTime(const DateTime& instant);

    static std::string FormatInvariant(const DateTime& instant);
    // None for a text not in the invariant form or not a real date.
    static std::optional<DateTime> ParseInvariant(std::string_view text);

    const Data& GetData() const { return data; }

private:
    Data data;
};

}  // namespace Tarrow::Modules::VipStatus

template <>
struct Tarrow::JsonContract<Tarrow::Modules::VipStatus::VipStatusPrefs::Data> {
    using S = Tarrow::Modules::VipStatus::VipStatusPrefs::Data;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("DailyBonusCollectedDateTime", &S::DailyBonusCollectedDateTime));
    }
};
