/*
 * Salvages what it can of a stored record: the text is parsed, cut down to the wanted members,
 * read into a PartialData and moved from there into an OldData. The schedule is gone before the
 * members are read, so its content cannot make that step fail. The text as a whole must still
 * parse and be an object.
 */
#include "Tarrow/Modules/LocalNotifications/InvalidDataFixer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

#include "Tarrow/Data/DataCache.h"

namespace Tarrow::Modules::LocalNotifications {

namespace {

// These names must equal those in PartialData's JsonContract, because each value is stored under
// the name given here.
constexpr std::array<std::string_view, 5> kMembers{"AppOpenedHourCounter", "TargetMessageId", "RoundsPlayed",
                                                   "CountOfOpenAppByNotification", "WasConfirmationAsked"};

bool SameLetters(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) {
        // The casts matter: tolower is undefined for a negative char.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Only the members of the partial record, each under its own name.
JsonSerializer::Json PartialMembers(const JsonSerializer::Json& record) {
    if (!record.is_object()) throw JsonSerializationException("the old notifications record is not an object");
    JsonSerializer::Json partial = JsonSerializer::Json::object();
    for (std::string_view member : kMembers) {
        const std::string name(member);
        if (record.contains(name)) {
            partial[name] = record[name];
            continue;
        }
        // Reached only without an exact match; the first key that differs only in case wins. A
        // member found neither way stays out of the result.
        for (const auto& [key, value] : record.items()) {
            if (SameLetters(key, member)) {
                partial[name] = value;
                break;
            }
        }
    }
    return partial;
}

}  // namespace

NotificationDataMigrator::OldData InvalidDataFixer::FixData(std::string_view key) {
    const auto text = DataCache::LoadString(key);
    // Nothing stored is no error and gives a default record.
    if (!text) return {};
    PartialData partial;
    DataCache::Serializer().Populate(PartialMembers(JsonSerializer::Parse(*text)), partial);
    NotificationDataMigrator::OldData fixed;
    fixed.AppOpenedHourCounter = std::move(partial.AppOpenedHourCounter);
    fixed.targetMessageId = partial.TargetMessageId;
    fixed.roundsPlayed = partial.RoundsPlayed;
    fixed.countOfOpenAppByNotification = partial.CountOfOpenAppByNotification;
    fixed.wasConfirmationAsked = partial.WasConfirmationAsked;
    return fixed;
}

}  // namespace Tarrow::Modules::LocalNotifications
