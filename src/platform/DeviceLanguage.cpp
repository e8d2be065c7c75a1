/*
 * Converts device languages to their names and back through one table indexed by the enum's value,
 * so both directions agree.
 */
#include "DeviceLanguage.h"

#include <iterator>

namespace Platform {

namespace {

// The order must match the enumerators, counted from 0: "Arabic" at index 1 names the language
// with value 1. The assertion below checks only the count, so two swapped entries would still
// compile.
constexpr const char* kMemberNames[] = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
};
static_assert(std::size(kMemberNames) == static_cast<std::size_t>(DeviceLanguage::Unknown) + 1);

}  // namespace

// A value outside the table, even a negative one, which becomes a huge index, gives "Unknown".
const char* ToString(DeviceLanguage language) {
    auto index = static_cast<std::size_t>(language);
    return index < std::size(kMemberNames) ? kMemberNames[index] : "Unknown";
}

// The match is exact, including case. The text "Unknown" is a valid name and differs from no
// result.
std::optional<DeviceLanguage> ParseDeviceLanguage(std::string_view memberName) {
    for (std::size_t i = 0; i < std::size(kMemberNames); ++i)
        if (memberName == kMemberNames[i]) return static_cast<DeviceLanguage>(i);
    return std::nullopt;
}

}  // namespace Platform
