/*
 * Runs the custom-events module through whole launches and checks what it counts, sends, logs and
 * stores. A test places its rules or a stored record first, because start-up reads both, then
 * StartModule or Relaunch begins a session. The fixture's clock value, world frames, focus events
 * and hub signals drive the counters; a check compares the counters with the rules and passes the
 * names that hold to the recording senders. State crosses a Relaunch only through the store and
 * the fixture's own members, so later checks use the reference that Relaunch returns.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CustomEventLibFixture.h"
#include "Tarrow/Modules/CustomEventLib/PlaytimeTracker.h"
#include "engine/GameObject.h"
#include "platform/sdk/Crashlytics.h"

using namespace Tarrow::CustomEvents;
using Tarrow::DataCache;

namespace {

// Passes from the given session count on.
std::string LaunchRule(const std::string& name, int launches) {
    // The single empty alternative leaves the decision to the limit alone; an empty outer list
    // would never pass. The name goes in unescaped, so it must not hold quotes or backslashes.
    return R"({"Name":")" + name + R"(","Limit":{"Metric":"Launches","MinValue":)" + std::to_string(launches) +
           R"(},"Conditions":[[]]})";
}
// The comma goes before each rule but the first, so two rules give [a,b] and no rules give a valid
// empty list.
std::string RuleSet(const std::vector<std::string>& rules) {
    std::string json = R"({"Conditions":[)";
    for (size_t i = 0; i < rules.size(); ++i) json += (i ? "," : "") + rules[i];
    return json + "]}";
}

class CustomEventLibTest : public CustomEventLibFixture {};

TEST_F(CustomEventLibTest, FirstLaunchStoresTheExactRecordAndOneSession) {
    Lib& lib = StartModule();
    EXPECT_TRUE(lib.Inited());
    // The whole text is compared, so key order, key spelling and the seven fraction digits of the
    // dates are part of the stored format.
    EXPECT_EQ(StoredText(),
              R"({"WaitingToBeSentEvents":[],"TriggeredConditions":[],"Events":{"DailySession":1,"StartSession":1},)"
              R"("InstalationDate":"2026-03-04T10:00:00.0000000Z","DailySessionTimeStamp":"2026-03-04T10:00:00.0000000Z"})");
    EXPECT_EQ(Lib::GetStoredVersion(), 1);
    EXPECT_TRUE(Lib::HasCustomEventsData());
    const auto crash = Platform::Sdk::Crashlytics::Instance().LogLines();
    EXPECT_EQ(std::count(crash.begin(), crash.end(), "Cel init"), 1);
    ASSERT_TRUE(World().Find(std::string(Lib::ValueTrackerName)));
    EXPECT_TRUE(World().Find(std::string(Lib::ValueTrackerName))->GetComponent<PlaytimeTracker>());

    // A second pass through start-up would count another session and give 2.
    lib.Initialize(&remoteConfig, std::make_shared<Tarrow::CustomEventsDataProvider>(), &frameworks, hub);
    EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), 1) << "a second Initialize does nothing";

    Lib::ClearData();
    EXPECT_FALSE(Lib::HasCustomEventsData());
    EXPECT_FALSE(Lib::GetStoredVersion().has_value());
}

TEST_F(CustomEventLibTest, DailySessionsCountEachNewUtcDate) {
    struct Case {
        const char* what;
        Tarrow::DateTime next;
        std::int64_t dailySessions;
    };
    // Each case starts from a first launch at 10:00 on 4 March. The second case is only some 14
    // hours later, so the date decides and not 24 elapsed hours; the third shows that the year
    // takes part in the comparison.
    const Case cases[] = {
        {"later the same day", Utc(2026, 3, 4, 23, 59, 59), 1},
        {"the next day", Utc(2026, 3, 5, 0, 0, 1), 2},
        {"the same day and month a year later", Utc(2027, 3, 4, 10), 2},
    };
    for (const auto& c : cases) {
        now = Utc(2026, 3, 4, 10);
        // Without this the counts of the previous case would carry over, since Relaunch saves the
        // store and reads it again.
        Lib::ClearData();
        Relaunch();
        now = c.next;
        Lib& lib = Relaunch();
        EXPECT_EQ(lib.TotalDailySessions(), c.dailySessions) << c.what;
        EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), 2) << c.what;
        // The stamp moves only when a new day is counted; a second session on the same day leaves
        // the first launch's time in place.
        EXPECT_EQ(lib.GetData().DailySessionTimeStamp, c.dailySessions == 2 ? c.next : Utc(2026, 3, 4, 10))
            << c.what;
    }
}

TEST_F(CustomEventLibTest, DaysSinceInstallationCutTowardZero) {
    Lib& lib = StartModule();
    // The clock callback reads this member at each call, so a new value takes effect without a
    // restart. Here 23:59:59 have passed since installation.
    now = Utc(2026, 3, 5, 9, 59, 59);
    EXPECT_EQ(lib.NumDaysSinceInstallation(), 0);
    now = Utc(2026, 3, 5, 10);
    EXPECT_EQ(lib.NumDaysSinceInstallation(), 1);
    // This is 25 hours before installation, about -1.04 days: cutting toward zero gives -1, where
    // rounding down would give -2.
    now = Utc(2026, 3, 3, 9);
    EXPECT_EQ(lib.NumDaysSinceInstallation(), -1) << "a clock set a full day back";
}

TEST_F(CustomEventLibTest, FocusedPlayIsBookedInStepsOfFiveSeconds) {
    Lib& lib = StartModule();
    // 598 frames of 0.5 s make 299 s: 59 full steps book 295 s, which is 4 whole minutes, and 4 s
    // stay in the tracker.
    for (int i = 0; i < 598; ++i) Frame(0.5);
    EXPECT_EQ(lib.GetData().Events.Get(CustomEventTrigger::SecondsPlayed), 295);
    EXPECT_EQ(lib.TotalMinutesPlayed(), 4);
    auto* tracker = World().Find(std::string(Lib::ValueTrackerName))->GetComponent<PlaytimeTracker>();
    EXPECT_FLOAT_EQ(tracker->PlaytimeInSeconds(), 4.0f);

    // The frame is capped at 1 s, which brings the remaining 4 s to exactly one step: 295 + 5 =
    // 300, with nothing left over.
    Frame(3.0);
    EXPECT_FLOAT_EQ(tracker->PlaytimeInSeconds(), 0.0f) << "a long frame counts 1 s";
    EXPECT_EQ(lib.GetData().Events.Get(CustomEventTrigger::SecondsPlayed), 300);

    World().PostAppEvent(Engine::AppEvent::FocusLost);
    for (int i = 0; i < 20; ++i) Frame(0.5);
    EXPECT_EQ(lib.GetData().Events.Get(CustomEventTrigger::SecondsPlayed), 300) << "no play without focus";
}

TEST_F(CustomEventLibTest, RoundsFromTheHubAreCountedAndChecked) {
    RulesAre(RuleSet({R"({"Name":"three_rounds","Limit":{},"Conditions":[[{"Metric":"EndGameScreen","MinValue":3}]]})"}));
    Lib& lib = StartModule();
    hub.EmitGameRoundStarted();
    hub.EmitGameRoundFinished();
    hub.EmitGameRoundFinished();
    EXPECT_EQ(lib.TotalStartGame(), 1);
    EXPECT_EQ(lib.TotalEndGame(), 2);
    EXPECT_TRUE(frameworks.sent.empty());
    // The third finished round reaches the minimum of 3, and the hub signal itself runs the check;
    // the test never calls CheckTriggers.
    hub.EmitGameRoundFinished();
    EXPECT_EQ(frameworks.sent, std::vector<std::string>{"three_rounds"});
    EXPECT_EQ(lib.GetData().TriggeredConditions, std::vector<std::string>{"three_rounds"});
    EXPECT_TRUE(lib.GetData().WaitingToBeSentEvents.empty());
}

TEST_F(CustomEventLibTest, TheMinuteLoopChecksOnlyWhileFocused) {
    RulesAre(RuleSet({R"({"Name":"one_minute","Limit":{},"Conditions":[[{"Metric":"MinutesPlayed","MinValue":1}]]})"}));
    Lib& lib = StartModule();
    World().PostAppEvent(Engine::AppEvent::FocusLost);
    // The counter now satisfies the rule, so from here on only the missing check holds the event
    // back.
    lib.IncreasePlaytime(60);  // books without a check
    for (int i = 0; i < 61; ++i) Frame(1.0);
    EXPECT_TRUE(frameworks.sent.empty()) << "the 60 s check is skipped without focus";
    World().PostAppEvent(Engine::AppEvent::FocusGained);
    // 61 + 58 frames bring the loop to 119 s. Regaining focus neither makes up for the skipped
    // check nor restarts the interval.
    for (int i = 0; i < 58; ++i) Frame(1.0);
    EXPECT_TRUE(frameworks.sent.empty()) << "the next check comes at 120 s";
    for (int i = 0; i < 3; ++i) Frame(1.0);
    EXPECT_EQ(frameworks.sent, std::vector<std::string>{"one_minute"});
    // The 60 s booked by hand and the focused play since then stay below 120 s, so the report
    // shows one minute.
    EXPECT_TRUE(Logged("\nEventCounters:\nTotalMinutesPlayed 1\n"));
}

TEST_F(CustomEventLibTest, APassWhileTheSendersAreNotReadyIsSentOnceAfterARestart) {
    RulesAre(RuleSet({LaunchRule("second_launch", 2)}));
    frameworks.ready = false;
    StartModule();
    // The second session meets the minimum of 2, but with the senders not ready the name goes to
    // the waiting list, which is stored.
    Relaunch();
    EXPECT_TRUE(frameworks.sent.empty());
    EXPECT_NE(StoredText().find(R"("WaitingToBeSentEvents":["second_launch"])"), std::string::npos);

    frameworks.ready = true;
    Lib& lib = Relaunch();
    EXPECT_EQ(frameworks.sent, std::vector<std::string>{"second_launch"});
    // Neither another check in this session nor one after a further launch may send the name
    // again, because the stored triggered list remembers it.
    lib.CheckTriggers();
    Relaunch().CheckTriggers();
    EXPECT_EQ(frameworks.sent, std::vector<std::string>{"second_launch"}) << "once per installation";
    EXPECT_NE(StoredText().find(R"("WaitingToBeSentEvents":[],"TriggeredConditions":["second_launch"])"),
              std::string::npos);
}

TEST_F(CustomEventLibTest, TheCheckReportWordForWord) {
    Lib& lib = StartModule();
    // The last argument keeps this call from running a check, so its line waits in the report text
    // until the check below.
    lib.IncreaseEventDebug(CustomEventTrigger::Interstitial, 2, false);
    lib.ApplyRemoteConfig(RuleSet({LaunchRule("first", 1), LaunchRule("later", 9)}));
    // Drops the start-up messages, so that exactly one report is left to count. The module's own
    // collected text is not affected.
    log_.Take();
    lib.CheckTriggers();
    std::vector<std::string> reports;
    for (const auto& entry : log_.Take())
        if (entry.Message.rfind("CEL ", 0) == 0) reports.push_back(entry.Message);
    ASSERT_EQ(reports.size(), 1u);
    // With one session "first" passes and "later", which needs 9, stays untriggered. The passing
    // name is added to the waiting list and sent within the same check, so none is pending at the
    // end.
    EXPECT_EQ(reports[0],
              "CEL IncreaseEvent: Interstitial amount 2 Time 0\n"
              "EventCounters:\nTotalMinutesPlayed 0\nTotalDailySessions 1\nNumSessionsPlayedSinceInstallation 1\n"
              "TotalEndGame 0\nNumDaysSinceInstallation 0\nInterstitialRatio 0\nAllAdsRatio 0\n"
              "Add to awaiting list: first\nSend event: first\n"
              "Untriggered Conditions 1:\nlater\nPending Conditions 0:\nTriggered Conditions 1:\nfirst\nTrue\n");
}

TEST_F(CustomEventLibTest, SameNamesPassOnceAndSentNamesLeaveNewRuleSets) {
    // The last two names lie on either side of the length limit: 45 units are cut to 39, while 40
    // are kept whole.
    RulesAre(RuleSet({LaunchRule("twice", 1), LaunchRule("twice", 1),
                      LaunchRule(std::string(45, 'n'), 1), LaunchRule(std::string(40, 'w'), 1)}));
    Lib& lib = StartModule();
    EXPECT_EQ(frameworks.sent, (std::vector<std::string>{"twice", std::string(39, 'n'), std::string(40, 'w')}));
    EXPECT_TRUE(lib.GetConfig().Conditions.empty()) << "sent rules are pruned";

    // A name already sent is removed as soon as a new set is applied, before any check; "fresh"
    // stays because its minimum of 100 is far off.
    lib.ApplyRemoteConfig(RuleSet({LaunchRule("twice", 1), LaunchRule("fresh", 100)}));
    ASSERT_EQ(lib.GetConfig().Conditions.size(), 1u);
    EXPECT_EQ(lib.GetConfig().Conditions[0]->ToString(), "fresh");
}

TEST_F(CustomEventLibTest, AFailingSendIsLoggedRecordedAndNotRetried) {
    RulesAre(RuleSet({LaunchRule("broken", 1), LaunchRule("fine", 1)}));
    frameworks.failOn = "broken";
    Lib& lib = StartModule();
    // The fake records a name before it throws, so "broken" appears here too. Its failure must not
    // stop the names after it.
    EXPECT_EQ(frameworks.sent, (std::vector<std::string>{"broken", "fine"}));
    EXPECT_TRUE(Logged("[CEL] F. e broken"));
    EXPECT_EQ(lib.GetData().TriggeredConditions, (std::vector<std::string>{"broken", "fine"}));
    lib.CheckTriggers();
    EXPECT_EQ(frameworks.sent.size(), 2u);
}

TEST_F(CustomEventLibTest, BadRuleSetsAreLoggedAndKeepCountingGoing) {
    // A rule without Limit or Conditions is skipped; the others are evaluated.
    RulesAre(RuleSet({R"({"Name":"no_limit","Conditions":[[]]})", R"({"Name":"no_conditions","Limit":{}})",
                      LaunchRule("whole", 1)}));
    Lib& lib = StartModule();
    EXPECT_EQ(frameworks.sent, std::vector<std::string>{"whole"});
    EXPECT_TRUE(Logged("[CEL] Rule \"no_limit\" has no Limit: skipped"));
    EXPECT_TRUE(Logged("[CEL] Rule \"no_conditions\" has no Conditions: skipped"));

    lib.ApplyRemoteConfig(RuleSet({LaunchRule("later", 5)}));
    // A set with a single waiting rule is in place first, so the checks below can tell kept rules
    // from cleared ones.
    lib.ApplyRemoteConfig("null");
    ASSERT_EQ(lib.GetConfig().Conditions.size(), 1u) << "JSON null keeps the rules";
    EXPECT_EQ(lib.GetConfig().Conditions[0]->ToString(), "later");
    // A direct call passes the read error on to its caller; during start-up the same kind of error
    // is logged instead.
    EXPECT_THROW(lib.ApplyRemoteConfig(R"({"Conditions":5})"), std::exception);
    EXPECT_EQ(lib.GetConfig().Conditions.size(), 1u) << "an unreadable set keeps the rules";
}

TEST_F(CustomEventLibTest, AMalformedRuleSetAtStartUpLeavesTheRulesEmptyAndFinishes) {
    // An unknown metric name makes the whole set unreadable, unlike a rule with a missing part,
    // which is skipped alone.
    RulesAre(R"({"Conditions":[{"Name":"x","Limit":{"Metric":"NoSuchMetric"},"Conditions":[]}]})");
    Lib& lib = StartModule();
    EXPECT_TRUE(Logged("[CEL] The rule set of \"custom_events_config\" cannot be read, no rules apply"));
    EXPECT_TRUE(lib.Inited());
    EXPECT_TRUE(lib.GetConfig().Conditions.empty());
    EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), 1);
    hub.EmitGameRoundFinished();
    EXPECT_EQ(lib.TotalEndGame(), 1);
    // Six focused seconds are enough to complete one booking step of five.
    for (int i = 0; i < 6; ++i) Frame(1.0);
    EXPECT_GT(lib.GetData().Events.Get(CustomEventTrigger::SecondsPlayed), 0) << "play time still counted";
}

TEST_F(CustomEventLibTest, ADamagedRecordKeepsWhatReads) {
    // Only the daily stamp is unreadable here. The pending "w" must survive the repair, or its
    // event would be lost.
    DataCache::SaveString(Lib::DataId,
                          R"({"WaitingToBeSentEvents":["w"],"TriggeredConditions":["t"],"Events":{"StartSession":7},)"
                          R"("InstalationDate":"2025-01-02T03:04:05.0000000Z","DailySessionTimeStamp":"not a date"})");
    Lib& lib = StartModule();
    EXPECT_EQ(lib.GetData().InstalationDate, Utc(2025, 1, 2, 3, 4, 5)) << "the readable date is kept";
    EXPECT_EQ(lib.GetData().TriggeredConditions, (std::vector<std::string>{"t", "w"})) << "the pending one sent";
    EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), 8);
    EXPECT_EQ(lib.GetData().DailySessionTimeStamp, now) << "the unreadable stamp restarts";
    const auto crash = Platform::Sdk::Crashlytics::Instance().LogLines();
    EXPECT_NE(std::find(crash.begin(), crash.end(), "CEL data fixed when deserializing"), crash.end());
    // A record that could be repaired is not copied aside.
    EXPECT_FALSE(DataCache::HasData(std::string(Lib::CorruptDataId)));
}

TEST_F(CustomEventLibTest, ARecordThePartialReadCannotTakeIsKeptAsideAndStartsAgain) {
    // The unknown trigger name defeats the partial read as well, so even the readable "t" is not
    // carried over.
    const std::string damaged = R"({"Events":{"NoSuchTrigger":3},"TriggeredConditions":["t"]})";
    DataCache::SaveString(Lib::DataId, damaged);
    Lib& lib = StartModule();
    EXPECT_TRUE(lib.Inited());
    // The copy is the damaged text unchanged, under a key of its own, so the new record does not
    // overwrite it.
    EXPECT_EQ(DataCache::LoadString(Lib::CorruptDataId), damaged);
    EXPECT_TRUE(Logged("[CEL] The stored record custom_event_lib_data cannot be repaired"));
    EXPECT_TRUE(lib.GetData().TriggeredConditions.empty());
    EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), 1);
    EXPECT_EQ(lib.GetData().InstalationDate, now);
    EXPECT_EQ(Lib::LoadData().Events.Get(CustomEventTrigger::StartSession), 1) << "the new record is stored";
}


// A stored count at the limit once wrapped negative with the next session.
TEST_F(CustomEventLibTest, StoredCountersAtTheLimitSaturate) {
    // StartSession begins at the 64-bit maximum, so the session counted by start-up is already one
    // too many and must leave it there.
    DataCache::SaveString(Lib::DataId, R"({"Events":{"StartSession":9223372036854775807,"SecondsPlayed":2147483647}})");
    Lib& lib = StartModule();
    EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), INT64_MAX);
    lib.IncreaseEventDebug(CustomEventTrigger::StartSession, 1, false);
    lib.IncreaseEventDebug(CustomEventTrigger::SecondsPlayed, 5, false);
    EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), INT64_MAX);
    EXPECT_EQ(lib.GetData().Events.Get(CustomEventTrigger::SecondsPlayed), std::int64_t{INT32_MAX} + 5)
        << "64-bit counters pass the 32-bit limit";
}

}  // namespace
