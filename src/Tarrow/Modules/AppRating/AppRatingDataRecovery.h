#pragma once
// What can still be read of a stored rating record that does not decode: each field is looked for on
// its own in whatever text the entry holds (cut short, a member of the wrong kind, stray bytes), and a
// field found with a value of its kind is carried over; the rest keep a new record's values.

#include <string_view>

#include "Tarrow/Modules/AppRating/AppRatingModule.h"

namespace Tarrow::Modules::AppRating {

class AppRatingDataRecovery {
public:
    // `stored` is the preference entry as it stands (Base64 of the JSON, or anything else).
    static AppRatingModule::StoredData Recover(std::string_view stored);
    // The same from the JSON text.
    static AppRatingModule::StoredData RecoverFromJson(std::string_view json);
};

}  // namespace Tarrow::Modules::AppRating
