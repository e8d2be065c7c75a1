/*
 * Feeds events to the mock through the import interface and reads them back as counters, as whole
 * minutes and as a printed summary. Save is called as well, yet the static store queries must
 * still find no record.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/MockNativeCustomEvents.h"

using namespace Tarrow::CustomEvents;

namespace {

class MockNativeCustomEventsTest : public StoreFixture {};

TEST_F(MockNativeCustomEventsTest, CountsInMemoryAndLeavesTheStoredRecordAlone) {
    MockNativeCustomEvents mock;
    ICustomEventLibIosMig& import = mock;
    EXPECT_EQ(import.GetData().Events.Get(CustomEventTrigger::DailySession), 1) << "a new record";
    import.IncreaseEvent(CustomEventTrigger::SecondsPlayed, 130, true);
    import.IncreaseEvent(CustomEventTrigger::SecondsPlayed, 10, false);
    import.IncreaseEvent(CustomEventTrigger::EndGame, 3, true);
    import.Save();
    EXPECT_EQ(import.GetData().Events.Get(CustomEventTrigger::SecondsPlayed), 140);
    EXPECT_EQ(import.GetData().Events.Get(CustomEventTrigger::EndGame), 3);
    // The increments of 130 and 10 give 140 s, which is two whole minutes; the remaining 20 s are
    // dropped.
    EXPECT_EQ(mock.TotalMinutesPlayed(), 2);
    EXPECT_FALSE(CustomEventLib::HasCustomEventsData());
    EXPECT_FALSE(CustomEventLib::GetStoredVersion().has_value());

    // Empties the capture, so the single entry counted below is the multi-line summary.
    log_.Take();
    mock.PrintEventCounters("iOS");
    const auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Message,
              "iOS EventsCounters :\nTotalMinutesPlayed 2\nTotalDailySessions 1\n"
              "NumSessionsPlayedSinceInstallation 0\nTotalStartGame 0\nTotalEndGame 3\nNumDaysSinceInstallation 0\n");
}

}  // namespace
