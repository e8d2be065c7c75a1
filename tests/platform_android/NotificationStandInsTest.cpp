// The desktop's notifications package, permission request and notifications helper: what a phone keeps
// across runs is kept in the state folder, a damaged state file is set aside, and the helper class
// answers through the bridge from the same state.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/DesktopAndroid.h"

using namespace Platform::Android;
using Platform::NotificationPermission;

namespace {

// Calling Run again builds a new DesktopAndroid over the same folder and profile, which plays the
// part of restarting the app.
class NotificationStandInsTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopAndroid> Run() {
        return std::make_unique<DesktopAndroid>(profile, DesktopAndroid::Options{.LaunchUrls = false, .StateFolder = folder.Path()});
    }

    LogCapture log;
    TempFolder folder;
    std::shared_ptr<Platform::DeviceProfile> profile = std::make_shared<Platform::DeviceProfile>();
};

TEST_F(NotificationStandInsTest, ChannelsNotificationsAndTheAnswerSurviveARestart) {
    {
        // The inner scope destroys this first device before the second is built, so the second can
        // know the notifications only from the state folder.
        auto android = Run();
        android->Notifications().RegisterNotificationChannel(
            {"game_channel0", "Default Channel", "Game notification", "", 3, false, false, false, false});
        // Ids are handed out from 1 upwards; the last check of this test expects the count to go
        // on at 3 after the restart.
        EXPECT_EQ(android->Notifications().SendNotification({"Hearts", "Come back", "s", "l", 5'000}, "game_channel0"), 1);
        EXPECT_EQ(android->Notifications().SendNotification({"Hearts", "Again", "s", "l", 9'000}, "game_channel0"), 2);
        // Atomic because the callback runs on the callback thread. WaitIdle has to come before the
        // value is read.
        std::atomic<bool> granted = false;
        AndroidPermissions::Callbacks callbacks;
        callbacks.PermissionGranted = [&](const std::string&) { granted = true; };
        android->Permissions().RequestUserPermission(AndroidPermissions::kPostNotifications, callbacks);
        // A request only opens the question; it stays pending until AnswerPending is called.
        ASSERT_TRUE(android->Permissions().HasPendingRequest());
        android->Permissions().AnswerPending(AndroidPermissions::Answer::Allow);
        android->CallbackThread().WaitIdle();
        EXPECT_TRUE(granted);
    }
    profile->NotificationPermissionState = NotificationPermission::NotAsked;  // the profile as a new run reads it
    auto android = Run();
    // The profile was just set back to NotAsked, so Granted can come only from the stored answer,
    // which the new device writes into the profile.
    EXPECT_EQ(profile->NotificationPermissionState, NotificationPermission::Granted);
    ASSERT_EQ(android->Notifications().SavedNotifications().size(), 2u);
    EXPECT_EQ(android->Notifications().Channels().size(), 1u);
    EXPECT_EQ(android->Notifications().SendNotification({"Hearts", "Third", "", "", 1}, "game_channel0"), 3)
        << "the package's numbering goes on";
}

TEST_F(NotificationStandInsTest, CancellingKeepsWhatHasFiredAndDismissingHidesIt) {
    auto android = Run();
    // With the clock held at 10'000, the notification due at 5'000 has fired and the one due at
    // 50'000 has not. The test therefore sees one displayed, and cancelling the scheduled ones
    // takes the saved list from two to one.
    std::int64_t now = 10'000;
    auto& package = android->Notifications();
    package.SetClock([&] { return now; });
    package.SendNotification({"T", "fired", "", "", 5'000}, "c");
    package.SendNotification({"T", "later", "", "", 50'000}, "c");
    EXPECT_EQ(package.DisplayedNotifications().size(), 1u);
    package.CancelAllScheduledNotifications();
    ASSERT_EQ(package.SavedNotifications().size(), 1u);
    EXPECT_EQ(package.SavedNotifications()[0].Notification.Text, "fired");
    package.CancelAllDisplayedNotifications();
    EXPECT_TRUE(package.DisplayedNotifications().empty());
}

TEST_F(NotificationStandInsTest, DamagedStateFilesAreSetAsideAndTheDeviceStartsClean) {
    // Set to something other than NotAsked, so that the last state check can tell the profile's
    // own value from a reset.
    profile->NotificationPermissionState = NotificationPermission::DeclinedOnce;
    // Well-formed JSON is not enough: a NextId of 0 is refused as damage, as numbering starts at
    // 1.
    ASSERT_TRUE(Platform::Files::WriteText(folder / "notifications.json", R"({"NextId":0,"Saved":[]})"));
    ASSERT_TRUE(Platform::Files::WriteText(folder / "permissions.txt", "Maybe"));
    auto android = Run();
    EXPECT_TRUE(android->Notifications().SavedNotifications().empty());
    // The damaged content is kept unchanged under the new name and not thrown away.
    EXPECT_EQ(Platform::Files::ReadText(folder / "notifications.json.corrupt"), R"({"NextId":0,"Saved":[]})");
    EXPECT_EQ(Platform::Files::ReadText(folder / "permissions.txt.corrupt"), "Maybe");
    EXPECT_EQ(profile->NotificationPermissionState, NotificationPermission::DeclinedOnce) << "the profile's state";
    // One error for each of the two damaged files.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(NotificationStandInsTest, ASecondRefusalIsForGoodAndIsThenAnsweredAtOnce) {
    auto android = Run();
    auto& permissions = android->Permissions();
    // The first refusal counts in denied, the second in forGood. The third request is settled
    // without a question and counts in forGood again, which gives 1 and 2 with only two questions
    // shown.
    std::atomic<int> denied = 0, forGood = 0;
    AndroidPermissions::Callbacks callbacks;
    callbacks.PermissionDenied = [&](const std::string&) { ++denied; };
    callbacks.PermissionDeniedAndDontAskAgain = [&](const std::string&) { ++forGood; };
    permissions.RequestUserPermission(AndroidPermissions::kPostNotifications, callbacks);
    permissions.AnswerPending(AndroidPermissions::Answer::Deny);
    // After one refusal a rationale is due; after the second it no longer is.
    EXPECT_TRUE(permissions.ShouldShowRequestPermissionRationale());
    permissions.RequestUserPermission(AndroidPermissions::kPostNotifications, callbacks);
    permissions.AnswerPending(AndroidPermissions::Answer::Deny);
    EXPECT_FALSE(permissions.ShouldShowRequestPermissionRationale()) << "declined for good looks never asked";
    permissions.RequestUserPermission(AndroidPermissions::kPostNotifications, callbacks);
    // Nothing is pending after the third request, so there is no AnswerPending call to match it.
    EXPECT_FALSE(permissions.HasPendingRequest());
    // The callbacks arrive on the callback thread; the counters are final only once it is idle.
    android->CallbackThread().WaitIdle();
    EXPECT_EQ(denied, 1);
    EXPECT_EQ(forGood, 2);
    EXPECT_EQ(permissions.QuestionsShown(), 2);
}

TEST_F(NotificationStandInsTest, TheHelperAnswersFromThePackageAndThePermission) {
    auto android = Run();
    // No channel is registered in this test, and the notification is saved all the same.
    android->Notifications().SendNotification({"Hearts", "Come back", "", "", 1'790'000'000'000}, "game_channel0");
    AndroidJavaClass helper(DesktopAndroid::kNotificationsHelperClass);
    // At the profile's default SDK level the permission decides, and nothing has granted it here.
    EXPECT_FALSE(helper.CallStatic<bool>("AreNotificationEnabled"));
    // The helper looks at the profile on each call, so the same object now answers differently.
    profile->SdkLevel = 32;
    EXPECT_TRUE(helper.CallStatic<bool>("AreNotificationEnabled")) << "below Android 13 the switch decides";
    const auto intents = helper.CallStatic<std::vector<AndroidJavaObject>>("GetSavedNotificationIntents");
    ASSERT_EQ(intents.size(), 1u);
    // The value is far above 2'147'483'647, the largest 32-bit integer, so the field has to be
    // read as 64 bits. Asking for it as std::int32_t throws below and does not cut it short.
    EXPECT_EQ(intents[0].Get<std::int64_t>("FireTime"), 1'790'000'000'000);
    EXPECT_EQ(intents[0].Get<std::int32_t>("Id"), 1);
    // Body returns what was sent as the notification's second field, its text.
    EXPECT_EQ(intents[0].Get<std::optional<std::string>>("Body"), "Come back");
    EXPECT_THROW(intents[0].Get<std::int32_t>("FireTime"), AndroidJavaException) << "typed as JNI checks";
    EXPECT_THROW(intents[0].Get<std::int32_t>("Missing"), AndroidJavaException);
}

}  // namespace
