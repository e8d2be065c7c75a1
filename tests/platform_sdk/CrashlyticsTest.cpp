#include "platform/sdk/Crashlytics.h"

#include <gtest/gtest.h>

#include "platform/sdk/SdkRecorder.h"

using namespace Platform::Sdk;

TEST(CrashlyticsTest, LogLinesKeysAndNonFatalsAreReadBackInOrder) {
    // The recorder is shared by the whole process, so calls from earlier tests would otherwise
    // upset the exact counts below.
    SdkRecorder::Instance().Clear();
    auto& crashlytics = Crashlytics::Instance();
    crashlytics.Log("QV 1.2.3");
    crashlytics.SetCustomKey("app_language", "English");
    crashlytics.LogException("Tarrow.HandledException", "Handled Exception: Null object");
    crashlytics.Log("second");

    EXPECT_EQ(crashlytics.LogLines(), (std::vector<std::string>{"QV 1.2.3", "second"}));
    auto reports = crashlytics.NonFatalReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].TypeName, "Tarrow.HandledException");
    EXPECT_EQ(reports[0].Message, "Handled Exception: Null object");
    auto keys = crashlytics.Calls("SetCustomKey");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(std::get<std::string>(keys[0].Arguments[1]), "English");
}
