/*
 * Checks the text replacement helpers against literal inputs, including empty, missing and
 * self-containing arguments.
 */
#include <gtest/gtest.h>

#include "localization/LocalizationStringHelper.h"

using Quorvin::Localization::Helpers::LocalizationStringHelper;

TEST(LocalizationStringHelperTest, ReplaceAllTakesEveryOccurrenceButNoneInsideANewText) {
    struct Case {
        const char* Text;
        const char* Old;
        const char* New;
        bool IgnoreCase;
        const char* Expected;
    };
    // The search has to go on behind the inserted text: in aXa, replacing a with aa gives aaXaa,
    // while searching the new text again would never end. An empty old text changes nothing, and
    // an empty new text deletes each match.
    const Case cases[] = {
        {"dd/mm/dd", "dd", "{0}", false, "{0}/mm/{0}"},
        {"aXa", "a", "aa", false, "aaXaa"},  // the new text holds the old one
        {"abab", "ab", "", false, ""},
        {"Day day DAY", "day", "D", false, "Day D DAY"},
        {"Day day DAY", "day", "D", true, "D D D"},
        {"text", "", "x", false, "text"},
        {"", "a", "b", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationStringHelper::ReplaceAll(c.Text, c.Old, c.New, c.IgnoreCase), c.Expected)
            << c.Text << " / " << c.Old << " / " << c.IgnoreCase;
}

TEST(LocalizationStringHelperTest, ReplaceIgnoreCaseLeavesTheSourceWhenAnArgumentIsMissing) {
    EXPECT_EQ(LocalizationStringHelper::ReplaceIgnoreCase("{NAME} and {name}", "{name}", "Ann"),
              "Ann and Ann");
    // A missing pattern or replacement returns the source as it was; a missing source stays
    // missing and does not become an empty string.
    EXPECT_EQ(LocalizationStringHelper::ReplaceIgnoreCase("{name}", std::nullopt, "Ann"), "{name}");
    EXPECT_EQ(LocalizationStringHelper::ReplaceIgnoreCase("{name}", "{name}", std::nullopt), "{name}");
    EXPECT_EQ(LocalizationStringHelper::ReplaceIgnoreCase(std::nullopt, "{name}", "Ann"), std::nullopt);
    // Replace stops after the first match, unlike ReplaceAll; the final true lets A match a.
    EXPECT_EQ(LocalizationStringHelper::Replace("a-a-a", "A", "b", true), "b-a-a");
}
