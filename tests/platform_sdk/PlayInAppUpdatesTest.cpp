// The Play in-app updates stand-in: its script file, its answers through the continuation queue and a
// started request's course on the virtual clock.
#include "platform/sdk/PlayInAppUpdates.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/MainThreadQueue.h"

using namespace Platform::Sdk;

namespace {

// Runs the updates singleton on a clock that moves only when a test calls Seconds. Answers to
// information and completion requests need a queue drain, whereas the state of a started update
// follows the clock and is simply asked for again.
class PlayInAppUpdatesTest : public ::testing::Test {
protected:
    PlayInAppUpdatesTest() {
        Platform::MainThreadQueue::Instance().BindMainThread();
        updates.Reset();
        // The clock lambda reads a member of this fixture, so the singleton may use it only while
        // the fixture lives.
        updates.SetClock([this] { return now; });
    }
    ~PlayInAppUpdatesTest() override {
        // Pending continuations are run before the reset, so none is left in the shared queue for
        // the next test.
        Platform::MainThreadQueue::Instance().Drain();
        updates.Reset();
    }
    void Script(const std::string& text) {
        ASSERT_TRUE(Platform::Files::CreateDirectories(folder.Path() + "/sdk"));
        ASSERT_TRUE(Platform::Files::WriteText(folder.Path() + "/" + PlayInAppUpdates::kFileName, text));
        // The folder is set after the file is written, also when a test replaces an earlier
        // script, so that the new text takes effect.
        updates.SetDataFolder(folder.Path());
    }
    // Fractions of a nanosecond are cut off by the cast. Nothing is run here; only the time moves.
    void Seconds(double seconds) { now += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)); }

    PlayInAppUpdates& updates = PlayInAppUpdates::Instance();
    TempFolder folder;
    std::chrono::nanoseconds now{0};
};

TEST_F(PlayInAppUpdatesTest, WithoutAScriptNothingIsAvailableAndTheAnswerComesThroughTheQueue) {
    updates.SetDataFolder(folder.Path());
    const auto info = updates.RequestAppUpdateInfo();
    EXPECT_FALSE(info->IsDone());
    Platform::MainThreadQueue::Instance().Drain();
    ASSERT_TRUE(info->IsSuccessful());
    EXPECT_EQ(info->GetResult()->Availability, UpdateAvailability::UpdateNotAvailable);
}

TEST_F(PlayInAppUpdatesTest, TheFileScriptsTheUpdateTheDownloadAndTheCompletion) {
    Script(R"({"Availability": "UpdateAvailable", "VersionCode": 43, "Priority": 2, "DownloadSeconds": 2,
               "CompleteError": "ErrorUnknown"})");
    const auto info = updates.RequestAppUpdateInfo();
    Platform::MainThreadQueue::Instance().Drain();
    ASSERT_TRUE(info->IsSuccessful());
    EXPECT_EQ(info->GetResult()->AvailableVersionCode, 43);
    EXPECT_EQ(info->GetResult()->UpdatePriority, 2);

    const auto request = updates.StartUpdate(*info->GetResult(), AppUpdateType::Flexible, false);
    EXPECT_EQ(request->Status(), AppUpdateStatus::Pending);
    Seconds(PlayAppUpdateRequest::PendingSeconds + 1);
    EXPECT_EQ(request->Status(), AppUpdateStatus::Downloading);
    // One second past the pending phase of a two-second download gives 1 / 2 = 0.5. The next
    // second reaches 2 / 2, which finishes the request.
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.5f);
    EXPECT_FALSE(request->IsDone());
    Seconds(1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Status(), AppUpdateStatus::Downloaded);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);

    const auto completion = updates.CompleteUpdate();
    Platform::MainThreadQueue::Instance().Drain();
    ASSERT_TRUE(completion->IsDone());
    // The scripted error makes the completion finish, unlike a successful install, and the install
    // counter stays at zero.
    EXPECT_EQ(completion->Error(), AppUpdateErrorCode::ErrorUnknown);
    EXPECT_EQ(updates.Installs(), 0);
}

TEST_F(PlayInAppUpdatesTest, AFailedDownloadStopsHalfWayAndACompletionThatInstallsNeverComesBack) {
    Script(R"({"Availability": "UpdateAvailable", "DownloadOutcome": "Failed", "DownloadSeconds": 4})");
    const auto request = updates.StartUpdate(updates.Update().Info, AppUpdateType::Flexible, false);
    Seconds(PlayAppUpdateRequest::PendingSeconds + 2);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Status(), AppUpdateStatus::Failed);
    // The failure comes half way through the download: 2 of 4 seconds, so progress stays at 0.5
    // and the request is done.
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.5f);
    // An immediate update follows the same scripted outcome, so it fails too.
    const auto immediate = updates.StartUpdate(updates.Update().Info, AppUpdateType::Immediate, false);
    Seconds(10);
    EXPECT_EQ(immediate->Status(), AppUpdateStatus::Failed);

    Script(R"({"Availability": "UpdateAvailable"})");
    // Without a scripted CompleteError the install goes ahead. It is counted, but the operation
    // stays unfinished even after a drain, so code waiting for it must not expect a result.
    const auto completion = updates.CompleteUpdate();
    Platform::MainThreadQueue::Instance().Drain();
    EXPECT_FALSE(completion->IsDone()) << "on a phone the app would have restarted";
    EXPECT_EQ(updates.Installs(), 1);
}

TEST_F(PlayInAppUpdatesTest, AnUnreadableScriptIsLoggedAndNothingIsAvailable) {
    // The cases cover broken syntax, a root that is not an object, unknown names, wrong value
    // types and numbers out of range. 1e300 is a valid double, but as seconds it does not fit a
    // 64-bit nanosecond count.
    const std::vector<std::string> broken = {
        "{not json", "[1]", R"({"Availability": "Soon"})", R"({"VersionCode": "43"})",
        R"({"DownloadSeconds": -1})", R"({"DownloadSeconds": 1e300})", R"({"DownloadOutcome": "Installing"})",
        R"({"InfoError": 7})"};
    for (const auto& text : broken) {
        LogCapture log;
        // A good script is loaded first, so the check also proves that a broken one discards the
        // earlier update instead of leaving it in force. The good script must log nothing, since
        // exactly one error is expected.
        Script(R"({"Availability": "UpdateAvailable"})");
        Script(text);
        EXPECT_EQ(updates.Update().Info.Availability, UpdateAvailability::UpdateNotAvailable) << text;
        EXPECT_EQ(log.Errors().size(), 1u) << text;
    }
}

TEST_F(PlayInAppUpdatesTest, AScriptedInformationErrorFailsTheRequest) {
    Script(R"({"Availability": "UpdateAvailable", "InfoError": "ErrorApiNotAvailable"})");
    const auto info = updates.RequestAppUpdateInfo();
    Platform::MainThreadQueue::Instance().Drain();
    ASSERT_TRUE(info->IsDone());
    // A failed request is done but not successful, so callers need to check both before using the
    // result.
    EXPECT_FALSE(info->IsSuccessful());
    EXPECT_EQ(info->Error(), AppUpdateErrorCode::ErrorApiNotAvailable);
}

}  // namespace
