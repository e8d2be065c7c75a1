/*
 * Checks rule evaluation without a running module: counters come from a fake whose fields a test
 * sets directly, and rules are built in code or read from JSON. Single comparisons come first,
 * then their combination into a limit with alternatives, and then name equality, name length and
 * reading a rule set. The results depend only on the given values, so no launch, clock or sender
 * is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "CustomEventCountersFake.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/CustomEventLib/ComposedRule.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/RemoteConfig.h"

using namespace Tarrow::CustomEvents;

namespace {

// One row of the bounds table: a single comparison, the counter it reads and the expected result.
// A bound of -1 stands for one that is not given.
struct BoundsCase {
    const char* what;
    Metric metric;
    float min;
    float max;
    double value;  // the counter the metric reads (micros for AdRevenue)
    bool passes;
};

// Writes the value to the one counter that the metric reads and leaves the others at the fake's
// defaults. The casts cut fractions for whole-number counters, so only the two ratio metrics can
// take values such as 0.5.
void Set(CustomEventCountersFake& counters, Metric metric, double value) {
    switch (metric) {
    case Metric::LaunchDays: counters.dailySessions = static_cast<std::int64_t>(value); break;
    case Metric::MinutesPlayed: counters.minutesPlayed = static_cast<std::int64_t>(value); break;
    case Metric::Launches: counters.sessions = static_cast<std::int64_t>(value); break;
    case Metric::EndGameScreen: counters.endGame = static_cast<std::int64_t>(value); break;
    case Metric::InterstitialRatio: counters.interstitialRatio = static_cast<float>(value); break;
    case Metric::AllAdsRatio: counters.allAdsRatio = static_cast<float>(value); break;
    case Metric::DaysAfterInstall: counters.daysSinceInstallation = static_cast<std::int32_t>(value); break;
    case Metric::AdRevenue: counters.ltvMicros = static_cast<std::int64_t>(value); break;
    default: counters.sessions = static_cast<std::int64_t>(value); break;  // never read
    }
}

TEST(CustomEventRuleTest, BoundsTable) {
    const Metric outside = static_cast<Metric>(9);
    // An upper bound counts only above 0 and is exclusive; next to it a lower bound counts only
    // above 0, so -7 passes with -1 and 3. Without an upper bound the value must reach the lower
    // one, even a negative one: with -1 and -1, a counter of -1 passes and -2 fails. Revenue is
    // compared in whole units, so 999,999 micros fall short of 1.
    const BoundsCase cases[] = {
        {"lower bound only: below", Metric::Launches, 3, -1, 2, false},
        {"lower bound only: at", Metric::Launches, 3, -1, 3, true},
        {"lower bound only: far above", Metric::Launches, 3, -1, 1000, true},
        {"both bounds: below", Metric::Launches, 3, 5, 2, false},
        {"both bounds: at the lower", Metric::Launches, 3, 5, 3, true},
        {"both bounds: inside", Metric::Launches, 3, 5, 4, true},
        {"both bounds: upper is exclusive", Metric::Launches, 3, 5, 5, false},
        {"lower 0 is ignored under an upper: 0", Metric::Launches, 0, 5, 0, true},
        {"lower 0 is ignored under an upper: 4", Metric::Launches, 0, 5, 4, true},
        {"lower 0 is ignored under an upper: 5", Metric::Launches, 0, 5, 5, false},
        {"negative lower under an upper lets negatives pass", Metric::DaysAfterInstall, -1, 3, -7, true},
        {"upper 0 is ignored", Metric::EndGameScreen, 2, 0, 100, true},
        {"upper 0 is ignored, lower still applies", Metric::EndGameScreen, 2, 0, 1, false},
        {"no bounds: counter 0", Metric::LaunchDays, -1, -1, 0, true},
        {"no bounds: one day before installation", Metric::DaysAfterInstall, -1, -1, -1, true},
        {"no bounds: two days before installation", Metric::DaysAfterInstall, -1, -1, -2, false},
        {"revenue below one unit", Metric::AdRevenue, 1, -1, 999'999, false},
        {"revenue of one unit", Metric::AdRevenue, 1, -1, 1'000'000, true},
        {"ratio inside fractional bounds", Metric::InterstitialRatio, 0.25f, 0.75f, 0.5, true},
        {"ratio at fractional upper", Metric::AllAdsRatio, 0.25f, 0.75f, 0.75, false},
        {"minutes played", Metric::MinutesPlayed, 10, -1, 10, true},
        {"unknown metric reads -1: default bounds pass", outside, -1, -1, 50, true},
        {"unknown metric reads -1: lower 0 fails", outside, 0, -1, 50, false},
        {"unknown metric reads -1: any upper passes", outside, 0, 5, 50, true},
    };
    for (const auto& c : cases) {
        // A fresh fake for each row keeps a value set by one row from reaching the next.
        CustomEventCountersFake counters;
        Set(counters, c.metric, c.value);
        Rule rule;
        rule.Metric = c.metric;
        rule.MinValue = c.min;
        rule.MaxValue = c.max;
        EXPECT_EQ(rule.Check(counters), c.passes) << c.what;
    }
}

TEST(CustomEventRuleTest, ComposedRuleNeedsItsLimitAndOneWholeAlternative) {
    CustomEventCountersFake counters;
    // With 4 sessions the limit of at least 3 holds, so until the limit is replaced near the end
    // the alternatives alone decide.
    counters.sessions = 4;
    counters.endGame = 1;
    ComposedRule rule;
    rule.Name = "r";
    rule.Limit = Rule(Metric::Launches, 3, -1);

    // The list is present but empty, which is a different state from a rule whose conditions were
    // never given.
    rule.Conditions = std::vector<ListOfRule>{};
    EXPECT_FALSE(rule.Check(counters)) << "no alternatives never pass";

    rule.Conditions = std::vector<ListOfRule>{ListOfRule{}};
    EXPECT_TRUE(rule.Check(counters)) << "an empty alternative passes with the limit";

    // The first alternative passes its round comparison, 1 >= 1, but fails on 4 launches against
    // 10. The second fails on 1 round against 2. Passes from different alternatives are not added
    // together.
    rule.Conditions = std::vector<ListOfRule>{
        ListOfRule{Rule(Metric::EndGameScreen, 1, -1), Rule(Metric::Launches, 10, -1)},
        ListOfRule{Rule(Metric::EndGameScreen, 2, -1)}};
    EXPECT_FALSE(rule.Check(counters)) << "every comparison of an alternative must pass";
    // One finished round lies within the range from 1 up to but not including 2.
    rule.Conditions->push_back(ListOfRule{Rule(Metric::EndGameScreen, 1, 2)});
    EXPECT_TRUE(rule.Check(counters)) << "one passing alternative is enough";

    // The alternative added above still passes, so the failure comes from the limit: 4 launches
    // are fewer than 5.
    rule.Limit = Rule(Metric::Launches, 5, -1);
    EXPECT_FALSE(rule.Check(counters)) << "a failing limit fails the rule";
}

TEST(CustomEventRuleTest, EqualityIgnoresCaseAndTreatsEmptyNamesAlike) {
    auto named = [](std::optional<std::string> name) {
        ComposedRule rule;
        rule.Name = std::move(name);
        return rule;
    };
    EXPECT_TRUE(named("Level_Ten") == named("level_TEN"));
    EXPECT_TRUE(named("a") != named("b"));
    // A missing name and an empty one are equal to each other, but neither equals a real name.
    EXPECT_TRUE(named(std::nullopt) == named(""));
    EXPECT_FALSE(named("") == named("a"));
    EXPECT_FALSE(named("a") == named(std::nullopt));
    // The static form also takes missing rules: two of them are equal, and a missing one differs
    // from a rule that exists.
    EXPECT_TRUE(ComposedRule::Equals(std::nullopt, std::nullopt));
    EXPECT_FALSE(ComposedRule::Equals(named("a"), std::nullopt));
    EXPECT_EQ(named("shown").ToString(), "shown");
}

TEST(CustomEventRuleTest, LongNamesAreCutTo39Units) {
    const std::string forty(40, 'x');
    // Up to 40 units a name is kept, but a longer one is cut to 39, not 40. A name of 41 units
    // therefore loses two.
    EXPECT_EQ(CustomEventLib::ValidateConditionName(forty), forty);
    EXPECT_EQ(CustomEventLib::ValidateConditionName(std::string(41, 'y')), std::string(39, 'y'));
    EXPECT_EQ(CustomEventLib::ValidateConditionName(std::string(45, 'z')), std::string(39, 'z'));
    EXPECT_EQ(CustomEventLib::ValidateConditionName(""), "");
    // Length counts UTF-16 units: "é" is one unit in two bytes.
    std::string accented;
    for (int i = 0; i < 40; ++i) accented += "\xC3\xA9";
    // These 40 units take 80 bytes; a limit counted in bytes would have cut the name.
    EXPECT_EQ(CustomEventLib::ValidateConditionName(accented), accented);
    std::string longer = accented + "\xC3\xA9";
    // 41 units are cut to 39, which are 78 bytes here, so the cut falls between characters and
    // leaves valid UTF-8.
    EXPECT_EQ(CustomEventLib::ValidateConditionName(longer), accented.substr(0, 78));
}

TEST(CustomEventRuleTest, RuleSetReadsMetricsByNameOrNumberAndKeepsDefaults) {
    // The limit gives its metric by name and the condition by number, and both forms must be read.
    // The second rule has only a name: reading accepts it, and IsComplete tells it apart later.
    const auto config = Tarrow::DataCache::Deserialize<RemoteConfig>(
        R"({"Conditions":[{"Name":"ten_minutes","Limit":{"Metric":"DaysAfterInstall","MinValue":-1,"MaxValue":7},)"
        R"("Conditions":[[{"Metric":1,"MinValue":10}]]},{"Name":"bare"}]})");
    ASSERT_EQ(config.Conditions.size(), 2u);
    const ComposedRule& rule = *config.Conditions[0];
    ASSERT_TRUE(rule.IsComplete());
    EXPECT_EQ(rule.Limit->Metric, Metric::DaysAfterInstall);
    EXPECT_EQ(rule.Limit->MaxValue, 7);
    ASSERT_EQ(rule.Conditions->size(), 1u);
    EXPECT_EQ((*rule.Conditions)[0][0].Metric, Metric::MinutesPlayed);
    EXPECT_EQ((*rule.Conditions)[0][0].MaxValue, -1) << "a bound not given is -1";
    EXPECT_FALSE(config.Conditions[1]->IsComplete());

    CustomEventCountersFake counters;
    // Day 6 lies below the exclusive upper bound of 7, and 10 minutes just reach the minimum.
    counters.daysSinceInstallation = 6;
    counters.minutesPlayed = 10;
    EXPECT_TRUE(rule.Check(counters));
    // The minutes still pass, so the limit alone turns the result.
    counters.daysSinceInstallation = 7;
    EXPECT_FALSE(rule.Check(counters)) << "only within the first 7 days";
}

}  // namespace
