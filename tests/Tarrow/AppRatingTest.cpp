// The rating module with its Android prompt against the desktop's rating and alert plug-ins: answers
// come on the Java callback thread and reach the record on the main thread. The device clock is the
// test's, moved a minute per end of round; each "run" is a new world on the same flushed store.
#include <gmock/gmock.h>

#include "AndroidFixture.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/AppRating/AppRating.h"
#include "Tarrow/Modules/AppRating/AppRatingDataRecovery.h"
#include "Tarrow/Modules/AppRating/AppRatingModule.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupAndroid.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupDummy.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupEditor.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupFactory.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupIos.h"
#include "Tarrow/Modules/NativePopups/NativePopupsAndroid.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Time/DateTimeBinary.h"
#include "platform/PreferenceStore.h"
#include "platform/android/AndroidBridge.h"

namespace {

using namespace Tarrow;
using namespace Tarrow::Modules::AppRating;
using Data = AppRatingModule::StoredData;
using Response = Platform::Android::DesktopNativeAlert::Response;

class AppRatingTest : public AndroidFixture {
protected:
    AppRatingTest() {
        OpenStore();
        ServiceLocator<Modules::NativePopups::INativePopups>::SetInstance(
            std::make_shared<Modules::NativePopups::NativePopupsAndroid>());
        configuration->Android.BundleId = "com.tarrow.hearts";
        // With local time two hours ahead of UTC, a date stored without the conversion to local
        // time would fail the comparisons below.
        DateTime::SetLocalOffset(std::chrono::hours(2));
        DateTime::SetUtcClock([this] { return now; });
        ThreadManager::Create();
    }
    ~AppRatingTest() override {
        // The callback thread goes idle first so that it posts no more answers, then the world
        // goes, and the queue is drained while the popups and the store are still registered. The
        // clock is cleared last because its lambda reads a member of this fixture.
        android.CallbackThread().WaitIdle();
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        ServiceLocator<Modules::NativePopups::INativePopups>::SetInstance(nullptr);
        ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset(std::nullopt);
    }

    void OpenStore() {
        // Lets go of the registered store before the same database file is opened again, so the
        // new one has to read what was flushed.
        ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(folder.Path() + "/prefs.sqlite3"));
    }
    AppRatingModule& Start(bool manually = false) {
        auto& module = *AppRatingModule::CreateInstance();
        module.Initialize(manually, &EventManager::Instance());
        return module;
    }
    // A new run of the app on the same device and store.
    AppRatingModule& Restart(bool manually = false) {
        // Answers still on their way must finish before the world they belong to is destroyed.
        android.CallbackThread().WaitIdle();
        // A copy, because configuration points into the world that is about to go. It is written
        // back before the module starts, so settings made by a test survive the restart.
        const auto declination = configuration->Android;
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        auto owned = std::make_unique<Engine::ManualClock>();
        // The world takes ownership of the clock, so the raw pointer for moving time has to be
        // taken before the move.
        clock = owned.get();
        world = std::make_unique<Engine::World>(std::move(owned));
        configuration = &world->CreateObject("AppDeclinationManager").AddComponent<AppDeclinationManager>();
        configuration->Android = declination;
        // Must come before Start, so that the module loads its record from the reopened file and
        // not from memory.
        OpenStore();
        ThreadManager::Create();
        return Start(manually);
    }
    // The end-of-round panel shows, a minute after the last one.
    void EndOfRound() {
        now = now.AddSeconds(60);
        EventManager::Instance().EmitOnCanDistractUser();
    }
    // Rounds until the star dialog asks, at most `limit`; how many it took, or 0.
    int RoundsUntilAsked(int limit = 30) {
        // The frame after each round gives the dialog the chance to appear before it is looked
        // for. The result counts from this call, not from the start of the run: 1 means that the
        // very next round asked.
        for (int round = 1; round <= limit; ++round) {
            EndOfRound();
            Frame();
            if (!android.Rating().Pending().empty()) return round;
        }
        return 0;
    }
    // The Java side answers; the answer reaches the main thread in the next frames.
    void AnswerStars(const std::string& callback, Platform::Android::JavaArgs arguments = {}) {
        // Waits for the Java thread but runs no frame, so on return the answer has been delivered
        // there while the record is still unchanged. Call Settle to let the main thread handle it.
        const auto dialogs = android.Rating().Pending();
        ASSERT_EQ(dialogs.size(), 1u);
        ASSERT_TRUE(android.Rating().Answer(dialogs[0].Id, callback, std::move(arguments)));
        android.CallbackThread().WaitIdle();
    }
    // Alternates between the two threads because an answer given on one continues on the other and
    // may open a further dialog. Three passes are enough for the chains used here.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            android.CallbackThread().WaitIdle();
            Frame();
        }
    }
    std::optional<Platform::Android::DesktopNativeAlert::Alert> Alert() {
        const auto alerts = android.Alerts().Pending();
        if (alerts.empty()) return std::nullopt;
        return alerts.front();
    }
    void PressAlert(Response response) {
        const auto alert = Alert();
        ASSERT_TRUE(alert);
        android.Alerts().Answer(alert->Id, response);
        Settle();
    }
    // Reads the saved entry instead of the module's memory, so a check on it proves that the
    // record was written.
    static std::optional<Data> Stored() { return DataCacheLite::LoadData<Data>(AppRatingModule::DataPrefsKey); }
    static std::vector<std::string> StoreCalls() {
        std::vector<std::string> calls;
        for (const auto& call : Platform::Android::AndroidBridge::Instance().CallsTo(
                 "com.quorvin.android.nativeplugins.NativePackageManager", "launchStoreForApp"))
            calls.push_back(call.ToString());
        return calls;
    }

    TempFolder folder;
    DateTime now = DateTime::FromCivil(2026, 5, 4, 9, 0, 0, DateTimeKind::Utc);
};

TEST_F(AppRatingTest, AFreshInstallIsAskedAtTheEleventhRoundEndAndOnlyOncePerRun) {
    Start();
    // Ten round ends are counted and saved, and the eleventh shows the dialog without saving,
    // which is why the stored count below is 10.
    EXPECT_EQ(RoundsUntilAsked(), 11);
    const auto dialog = android.Rating().Pending().front();
    EXPECT_EQ(dialog.Title, "Enjoying Hearts?") << "the fallback title with the product name";
    EXPECT_EQ(dialog.PositiveText, AppRatingPopupAndroid::EnjoyingPositiveKey) << "no dictionary: the key itself";
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->EventCount, 10) << "the showing evaluation writes nothing";
    EXPECT_EQ(stored->LaunchCount, 1);
    EXPECT_EQ(stored->AppVersion, "1.0.0");
    // The clock moved 11 x 60 = 660 seconds, so 600 seconds back is the first round end: the date
    // is set there and not when the module is created.
    EXPECT_EQ(DateTimeBinary::FromBinary(stored->DateFirstLaunched), now.AddSeconds(-600).ToLocalTime());
    std::string queue;
    EXPECT_EQ(EventManager::Instance().DistractionsHandler().LogOfDistractions(queue), "") << "gone after it showed";
}

TEST_F(AppRatingTest, WithoutNetworkTheEleventhDoesNotAskAndTheNextOneWithNetworkDoes) {
    Start();
    for (int round = 0; round < 10; ++round) EndOfRound();
    profile->Reachability = Platform::NetworkReachability::NotReachable;
    // The eleventh evaluation would ask but for the network. As it does not show, it saves its
    // count of 11, and the next round with a connection asks at once.
    EndOfRound();
    Frame();
    EXPECT_TRUE(android.Rating().Pending().empty());
    EXPECT_EQ(Stored()->EventCount, 11) << "the counters are written";
    profile->Reachability = Platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_EQ(RoundsUntilAsked(), 1);
}

TEST_F(AppRatingTest, RemindLaterIsSavedOnTheMainThreadAndAsksAgainOnlyAfterADay) {
    Start();
    ASSERT_EQ(RoundsUntilAsked(), 11);
    AnswerStars("onNeutralClicked");
    // The Java thread has answered but no frame has run since, so the reminder date must still be
    // unset.
    EXPECT_EQ(Stored()->DateReminderPressed, 0) << "not before the main thread has it";
    Settle();
    EXPECT_EQ(DateTimeBinary::FromBinary(Stored()->DateReminderPressed), now.ToLocalTime());
    EXPECT_EQ(RoundsUntilAsked(5), 0) << "the entry is gone for this run";

    // Five rounds have passed since the answer, so the next run starts 23 hours and 5 minutes
    // after it and its five rounds end at 23:10. The further hour below makes 24:10, and the first
    // round after that asks.
    now = now.AddSeconds(23 * 3600.0);
    Restart();
    EXPECT_EQ(RoundsUntilAsked(5), 0);
    now = now.AddSeconds(3600.0);
    Restart();
    EXPECT_EQ(RoundsUntilAsked(5), 1) << "more than 24 hours after the answer; the counter is past 10";
    AnswerStars("onCancelClicked");  // the back key is a remind-me-later too
    Settle();
    EXPECT_EQ(DateTimeBinary::FromBinary(Stored()->DateReminderPressed), now.ToLocalTime());
}

TEST_F(AppRatingTest, FourStarsSaveTheRatingAndTheStoreQuestionOpensTheStorePage) {
    Start();
    ASSERT_EQ(RoundsUntilAsked(), 11);
    AnswerStars("onPositiveClicked", {std::int32_t{4}});
    Settle();
    EXPECT_TRUE(Stored()->RateClicked);
    const auto question = Alert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Title, AppRatingPopupAndroid::ReviewTitleKey);
    EXPECT_EQ(question->NegativeText, AppRatingPopupAndroid::ReviewNegativeKey);
    PressAlert(Response::Positive);
    // The closing quote and bracket in the pattern make the bundle id the last argument of the
    // call.
    EXPECT_THAT(StoreCalls(), ::testing::ElementsAre(::testing::HasSubstr("\"com.tarrow.hearts\")")));

    // Rated: nothing until the version changes, then the eleventh evaluation counted from it.
    Restart();
    EXPECT_EQ(RoundsUntilAsked(15), 0);
    profile->AppVersion = "1.1.0";
    Restart();
    // Eleven rounds again show that the new version also restarts the count. With the old count of
    // 10 kept, the first round would have asked.
    EXPECT_EQ(RoundsUntilAsked(), 11);
    EXPECT_FALSE(Stored()->RateClicked) << "a new version clears it";
}

TEST_F(AppRatingTest, ThreeStarsOfferTheFeedbackMailWithTheFallbackSubject) {
    Start();
    ASSERT_EQ(RoundsUntilAsked(), 11);
    AnswerStars("onPositiveClicked", {std::int32_t{3}});
    Settle();
    EXPECT_TRUE(Stored()->RateClicked);
    const auto offer = Alert();
    // Stops here if there is no alert, since the lines below dereference it.
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Title.value_or(""), "");
    EXPECT_EQ(offer->Message, AppRatingPopupAndroid::EmailQuestionMessageKey);
    EXPECT_FALSE(offer->NegativeText) << "a notice";
    PressAlert(Response::Positive);
    const auto opened = android.UrlOpener().Opened();
    ASSERT_EQ(opened.size(), 1u);
    // The address is escaped as well, so the @ arrives as %40, and the subject is compared in its
    // escaped form for the same reason.
    EXPECT_THAT(opened[0], ::testing::StartsWith("mailto:support%40quorvin.example?subject="));
    EXPECT_THAT(opened[0], ::testing::HasSubstr(Native::EscapeURL("Feedback Hearts Android v1.0.0 (3 stars)")));
    // The number is put in as it is, with no singular form for one star.
    EXPECT_EQ(AppRatingPopupAndroid::EmailSubject(1), "Feedback Hearts Android v1.0.0 (1 stars)");
}

TEST_F(AppRatingTest, NoStarsShowTheNoticeAndThenTheStarsAgainWithoutTouchingTheRecord) {
    Start();
    ASSERT_EQ(RoundsUntilAsked(), 11);
    // Taken before the answer, to show at the end that zero stars changed no field: neither a
    // rating nor a reminder is recorded.
    const auto before = Stored();
    AnswerStars("onPositiveClicked", {std::int32_t{0}});
    Settle();
    EXPECT_TRUE(android.Rating().Pending().empty());
    const auto notice = Alert();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Message, AppRatingPopupAndroid::NotifyMessageKey);
    PressAlert(Response::Positive);
    EXPECT_EQ(android.Rating().Pending().size(), 1u) << "the star dialog again";
    EXPECT_EQ(Stored(), before);
}

TEST_F(AppRatingTest, NeverIsKeptAcrossVersions) {
    Start();
    ASSERT_EQ(RoundsUntilAsked(), 11);
    AnswerStars("onNegativeClicked");
    Settle();
    EXPECT_TRUE(Stored()->DontShow);
    profile->AppVersion = "2.0.0";
    Restart();
    // Twenty-five rounds are well past the eleven that a new version needs after a plain rating,
    // so it is the never answer that holds the dialog back.
    EXPECT_EQ(RoundsUntilAsked(25), 0);
    // The saved version stays at 1.0.0 although the app reports 2.0.0, so the version change did
    // not reset the record.
    EXPECT_EQ(Stored()->AppVersion, "1.0.0") << "a never answer is not evaluated at all";
}

TEST_F(AppRatingTest, AManuallyHandledModuleIsNotQueuedAndItsTriggerAppliesTheRules) {
    auto& module = Start(true);
    std::string queue;
    EXPECT_EQ(EventManager::Instance().DistractionsHandler().LogOfDistractions(queue), "");
    // TriggerEvent stands in for the round end and follows the same count: ten calls stay silent
    // and the eleventh asks. The clock is moved by hand because EndOfRound is not used.
    for (int i = 0; i < 10; ++i) {
        now = now.AddSeconds(60);
        module.TriggerEvent();
    }
    Frame();
    EXPECT_TRUE(android.Rating().Pending().empty());
    now = now.AddSeconds(60);
    module.TriggerEvent();
    Frame();
    EXPECT_EQ(android.Rating().Pending().size(), 1u);

    auto& automatic = Restart(false);
    // Created after the restart, so that only lines from the trigger itself are caught.
    LogCapture log;
    automatic.TriggerEvent();
    EXPECT_THAT(log.Errors(),
                ::testing::ElementsAre("AppRating popup set to be handled automatically, but event triggered manually."));
}

TEST_F(AppRatingTest, APermissionRequestQueuedAfterTheRatingIsOfferedFirstInTheSamePass) {
    Start();
    int requests = 0;
    // Returning false says that nothing was shown, so the pass goes on to the next entry and the
    // rating still gets its turn.
    const UserDistractionsHandler::DistractionAction request(&requests, "TryShowNotificationRequest", [&requests] {
        ++requests;
        return false;
    });
    // Both entries end up in one queue, and the log lists the request with priority 1 although 0
    // is passed here: the later entry is placed above the rating.
    EventManager::Instance().EnqueueDistraction(request, 0);
    std::string queue;
    EXPECT_EQ(EventManager::Instance().DistractionsHandler().LogOfDistractions(queue),
              "Priority: 1 Name: TryShowNotificationRequest\nPriority: 0 Name: TryShowAppRatingPopup\n");
    EXPECT_EQ(RoundsUntilAsked(), 11);
    EXPECT_EQ(requests, 11) << "offered first at every round end, the rating right after it";
    // The action refers to a local counter, so it has to leave the queue before this function
    // ends.
    EventManager::Instance().DequeueDistraction(request);
}

TEST_F(AppRatingTest, ARecordThatCannotBeDecodedIsKeptAsideAndWhatCanBeReadCarriesOver) {
    struct Case {
        std::string Stored;  // the preference entry as it stands
        Data Expected;
    };
    // Cut off inside a key: the four complete fields before it are recovered and the rest take
    // their defaults.
    const std::string cut = R"({"LaunchCount":1,"EventCount":14,"RateClicked":false,"DontShow":true,"DateRem)";
    // Only the field of the wrong kind falls back, here EventCount to 0; the fields around it are
    // kept.
    const std::string wrongKind = R"({"LaunchCount":1,"EventCount":"many","DontShow":true,"AppVersion":"1.0.0"})";
    // The bad byte costs the version text but not the count of 3. DontShow is a number and not a
    // boolean, so it is read as false.
    const std::string notUtf8 = "{\"EventCount\":3,\"AppVersion\":\"1.\xfc\",\"DontShow\":1}";
    const std::vector<Case> cases = {
        {"%%% not base64 %%%", Data{}},
        {DataCacheLite::EncodeBase64(notUtf8), Data{0, 3, false, false, 0, 0, std::nullopt}},
        {DataCacheLite::EncodeBase64(wrongKind), Data{1, 0, false, true, 0, 0, "1.0.0"}},
        {DataCacheLite::EncodeBase64(cut), Data{1, 14, false, true, 0, 0, std::nullopt}},
    };
    for (const auto& c : cases) {
        // Fetched anew in each pass because Restart replaces the store, which would leave an
        // earlier pointer dangling.
        auto* store = DataCacheStoragePrefs::Store();
        store->SetString(AppRatingModule::DataPrefsKey, c.Stored);
        store->Save();
        // Has to exist before Restart, since the record is read and the error logged while the
        // module starts.
        LogCapture log;
        auto& module = Restart();
        EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("cannot be read"))) << c.Stored;
        EXPECT_EQ(module.Data(), c.Expected) << c.Stored;
        EXPECT_EQ(Stored(), c.Expected) << "written as a new record";
        // The unreadable text is kept word for word under a second key, so writing the new record
        // does not lose it.
        EXPECT_EQ(DataCacheStoragePrefs::Store()->GetString(AppRatingModule::CorruptDataPrefsKey), c.Stored);
    }
    // Uses the module of the last case. Its recovered count of 14 is past the limit, so without
    // the recovered DontShow the dialog would appear.
    EXPECT_EQ(RoundsUntilAsked(15), 0) << "the never answer held";
}

TEST_F(AppRatingTest, TheEventCounterStopsAtItsLargestValue) {
    Data full{1, std::numeric_limits<std::int32_t>::max(), false, false, 0, 0, "1.0.0"};
    full.DateFirstLaunched = DateTimeBinary::ToBinary(now.AddSeconds(-60).ToLocalTime());
    DataCacheLite::SaveData(AppRatingModule::DataPrefsKey, full);
    // With a connection the dialog could show, and that evaluation saves nothing. Offline the
    // count is written, so the step past the largest value is really tried; it must stay there
    // instead of overflowing.
    profile->Reachability = Platform::NetworkReachability::NotReachable;
    Restart();
    EndOfRound();
    EXPECT_EQ(Stored()->EventCount, std::numeric_limits<std::int32_t>::max());
}

TEST_F(AppRatingTest, TheFactoryPicksThePromptByPlatformAndIosCountsAsRemindLater) {
    struct Case {
        RuntimePlatform Platform;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*Is)(const IAppRatingPopup*);
    };
    const std::vector<Case> cases = {
        {RuntimePlatform::Android, [](const IAppRatingPopup* p) { return dynamic_cast<const AppRatingPopupAndroid*>(p) != nullptr; }},
        {RuntimePlatform::IPhonePlayer, [](const IAppRatingPopup* p) { return dynamic_cast<const AppRatingPopupIos*>(p) != nullptr; }},
        {RuntimePlatform::LinuxEditor, [](const IAppRatingPopup* p) { return dynamic_cast<const AppRatingPopupEditor*>(p) != nullptr; }},
        {RuntimePlatform::LinuxPlayer, [](const IAppRatingPopup* p) { return dynamic_cast<const AppRatingPopupDummy*>(p) != nullptr; }},
    };
    for (const auto& c : cases) {
        Native::SetRunningPlatform(c.Platform);
        EXPECT_TRUE(c.Is(AppRatingPopupFactory::CreateImplementation().get())) << ToString(c.Platform);
    }
    Native::SetRunningPlatform(RuntimePlatform::IPhonePlayer);
    // The prompt is chosen while the module starts, so it stays the iOS one after the platform is
    // switched back.
    auto& module = Restart();
    Native::SetRunningPlatform(RuntimePlatform::Android);
    module.ShowRatingPopup();
    // No answer was given and no frame was run, so showing the iOS prompt records the reminder by
    // itself.
    EXPECT_EQ(DateTimeBinary::FromBinary(module.Data()->DateReminderPressed), now.ToLocalTime());
}

TEST_F(AppRatingTest, TheSlotPointsAtTheModuleOnlyWhileItExists) {
    Start();
    EXPECT_EQ(AppRating::Instance(), nullptr) << "start-up fills it, not the module";
    // The shared pointer is built on an empty one, so it points at the module without owning it.
    // The world still decides when the module goes, and the slot would dangle if it were not
    // emptied then.
    AppRating::SetInstance(std::shared_ptr<IAppRating>(std::shared_ptr<IAppRating>(), AppRatingModule::Instance()));
    Restart();
    EXPECT_EQ(AppRating::Instance(), nullptr) << "emptied when the module went";
}

}  // namespace
