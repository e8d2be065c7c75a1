/*
 * Answers language queries from one constant table whose row number is the numeric value of the
 * language. CodeOf and NativeNameOf share the bounds-checked RowOf and turn an empty cell into
 * none. AllLanguages derives its list from the row count, so table and enumeration must keep the
 * same order and extent.
 */
#include "localization/LocalizationLanguageCodes.h"

#include <array>
#include <utility>

namespace Quorvin::Localization::Core {

using Platform::DeviceLanguage;

namespace {

// An empty field means that the value is not known. The views refer to string literals, so callers
// may keep them.
struct LanguageRow {
    std::string_view Code;
    std::string_view NativeName;
};

// Indexed by the enumeration's value.
constexpr std::array<LanguageRow, 44> kRows{{
    {"af", ""}, {"ar", ""},       {"eu", ""},          {"be", ""},         {"bg", ""},          {"ca", ""},
    {"zh", ""}, {"cs", ""},       {"da", ""},          {"nl", ""},         {"en", "English"},   {"et", ""},
    {"fo", ""}, {"fi", ""},       {"fr", "Français"},  {"de", "Deutsch"},  {"el", "Ελληνικά"},  {"he", ""},
    {"hu", ""}, {"is", ""},       {"id", "Indonesia"}, {"it", "Italiano"}, {"ja", ""},          {"ko", ""},
    {"lv", ""}, {"lt", ""},       {"no", ""},          {"pl", ""},         {"pt", "Português"}, {"ro", ""},
    {"ru", ""}, {"hr", ""},       {"sk", ""},          {"sl", ""},         {"es", "Español"},   {"sv", ""},
    {"th", ""}, {"tr", "Türkçe"}, {"uk", ""},          {"vi", ""},         {"zh-Hans", ""},     {"", ""},
    {"", ""},   {"", ""},
}};

// The cast makes a negative value a huge index, so the single upper bound check covers both ends.
const LanguageRow* RowOf(DeviceLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kRows.size() ? &kRows[index] : nullptr;
}

}  // namespace

std::optional<std::string_view> LocalizationLanguageCodes::CodeOf(DeviceLanguage language) {
    const LanguageRow* row = RowOf(language);
    if (!row || row->Code.empty()) return std::nullopt;
    return row->Code;
}

std::optional<std::string_view> LocalizationLanguageCodes::NativeNameOf(DeviceLanguage language) {
    const LanguageRow* row = RowOf(language);
    if (!row || row->NativeName.empty()) return std::nullopt;
    return row->NativeName;
}

const std::vector<DeviceLanguage>& LocalizationLanguageCodes::AllLanguages() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Rows without a code are included; callers that need one must check CodeOf.
    static const std::vector<DeviceLanguage> languages = [] {
        std::vector<DeviceLanguage> all;
        for (std::size_t i = 0; i < kRows.size(); ++i) all.push_back(static_cast<DeviceLanguage>(i));
        return all;
    }();
    return languages;
}

}  // namespace Quorvin::Localization::Core
