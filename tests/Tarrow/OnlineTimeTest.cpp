// The online time against a scripted HTTP client, the device clock and its connection set by the test.
#include <gmock/gmock.h>

#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "FakeOnlineTime.h"
#include "Tarrow/Modules/OnlineTime/OnlineTime.h"
#include "Tarrow/Modules/OnlineTime/OnlineTimeProxy.h"
#include "Tarrow/Modules/OnlineTime/WorldTimeApiService.h"
#include "Tarrow/Time/TimeProvider.h"
#include "WorldFixture.h"
#include "TempFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/DeviceProfile.h"
#include "FakeHttpClient.h"

namespace {

using Tarrow::DateTime;
using Tarrow::DateTimeKind;
using Tarrow::ServiceLocator;
using Tarrow::Modules::OnlineTime::OnlineTime;
using Tarrow::Modules::OnlineTime::WorldTimeApiService;

// Builds a response body around the given time. The text goes in unescaped, so a quote or
// backslash in it would break the JSON.
std::string Answer(const std::string& datetime) {
    return R"({"abbreviation":"UTC","datetime":")" + datetime + R"(","timezone":"Etc/UTC"})";
}

// Drives the module without network or real time. The HTTP client answers from a script, and the
// UTC clock reads a member that Frames() moves. All of it is in place before a test first calls
// Time().
class OnlineTimeTest : public WorldFixture {
protected:
    OnlineTimeTest() {
        ServiceLocator<Platform::IHttpClient>::SetInstance(http);
        ServiceLocator<Platform::DeviceProfile>::SetInstance(device);
        // The clock function holds this fixture's pointer, so the destructor has to take it out
        // again.
        DateTime::SetUtcClock([this] { return deviceNow; });
    }
    ~OnlineTimeTest() override {
        // The world goes first, so that the module ends while its client, device profile and clock
        // are still there. The clock is reset next, before the member it reads is destroyed.
        EndWorld();
        DateTime::SetUtcClock({});
        ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        ServiceLocator<Platform::IHttpClient>::SetInstance(nullptr);
    }
    void SetOnline(bool online) {
        device->Reachability = online ? Platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                      : Platform::NetworkReachability::NotReachable;
    }
    // The first call brings the module up, so whatever must hold at its launch, such as being
    // offline or another host, is set before it.
    OnlineTime& Time() { return *OnlineTime::Instance(); }
    size_t Requests() const { return http->Requests().size(); }
    // Frames of `seconds` each, the device clock moving with them.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            // The device clock moves before the frame runs, so code in that frame already sees the
            // new time.
            deviceNow = deviceNow.AddSeconds(seconds);
            Frame(seconds);
        }
    }

    // The member initialisers run before the constructor's body, which can therefore hand these
    // objects to the service locators.
    std::shared_ptr<Platform::FakeHttpClient> http = std::make_shared<Platform::FakeHttpClient>();
    std::shared_ptr<Platform::DeviceProfile> device =
        std::make_shared<Platform::DeviceProfile>(Platform::DeviceProfile::Default());
    // The device stands in March and the server in December, so a check can tell which of the two
    // clocks a time came from.
    DateTime deviceNow = DateTime::FromCivil(2026, 3, 1, 8, 0, 0, DateTimeKind::Utc);
    const DateTime server = DateTime::FromCivil(2026, 12, 27, 22, 0, 0, DateTimeKind::Utc);
};

TEST_F(OnlineTimeTest, OfflineAtLaunchAsksNothingUntilTheFirstFrameWithAConnection) {
    SetOnline(false);
    OnlineTime& time = Time();
    // Two seconds of frames, enough to show that waiting alone does not lead to a request.
    Frames(20);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_FALSE(time.IsAvailable());
    EXPECT_EQ(time.NowUtc(), deviceNow) << "the device clock until an answer";

    http->Answer(200, Answer("2026-12-27T22:00:00.000000+00:00"));
    SetOnline(true);
    Frames(1);
    EXPECT_EQ(Requests(), 1u) << "looked at every frame";
    EXPECT_EQ(http->Requests()[0], "https://worldtimeapi.org/api/timezone/Etc/UTC");
    Frames(3);
    ASSERT_TRUE(time.IsAvailable());
    EXPECT_FALSE(time.IsFetching());
    EXPECT_GE(time.NowUtc(), server);
    EXPECT_LE(time.NowUtc(), server.AddSeconds(0.3)) << "the answer, carried on by the device since";
}

TEST_F(OnlineTimeTest, OneInstantInTwoOffsetsGivesOneTime) {
    // All three texts name 22:00 UTC on the 27th: 01:30 on the 28th less 3:30, and 17:00 plus
    // 5:00. They also differ in their fractions of a second, none or seven digits.
    for (const char* text : {"2026-12-27T22:00:00+00:00", "2026-12-28T01:30:00.0000000+03:30",
                             "2026-12-27T17:00:00-05:00"}) {
        WorldTimeApiService service("host");
        service.ParseResponse(Answer(text));
        EXPECT_EQ(service.NowUtc(), server) << text;
        EXPECT_EQ(service.NowUtc().Kind(), DateTimeKind::Utc);
    }
    WorldTimeApiService service("host");
    // In turn: no text, no JSON, an array instead of an object, the time missing under its
    // expected name, a number instead of text, and text that is no date. Parsing must throw for
    // each of them.
    for (const char* bad : {"", "not json", "[1]", R"({"utc_datetime":"2026-12-27T22:00:00Z"})",
                            R"({"datetime":12})", R"({"datetime":"yesterday"})"}) {
        EXPECT_ANY_THROW(service.ParseResponse(bad)) << bad;
    }
}

TEST_F(OnlineTimeTest, FailedRoundsKeepTheirReasonAndAreAskedAgainAfterAGrowingPause) {
    // The answers are used up in the order of the requests: a server error, a body without the
    // time, silence, and at last a good answer.
    http->Answer(500, "oops");
    http->Answer(200, R"({"timezone":"Etc/UTC"})");
    http->NeverAnswer();
    http->Answer(200, Answer("2026-12-27T22:00:00Z"));
    OnlineTime& time = Time();
    Frames(2);
    ASSERT_EQ(Requests(), 1u);
    const auto service = time.Services().front();
    EXPECT_EQ(service->RetrievingError(), "InternalServerError");
    EXPECT_TRUE(service->HadRetrievingError());
    EXPECT_FALSE(time.IsAvailable());

    // These frames end one second after the start, while the failure came a little later than the
    // start, so its pause of a second is not over. The five frames that follow complete it.
    Frames(8);
    EXPECT_EQ(Requests(), 1u) << "a second's pause after a failed round";
    Frames(5);
    ASSERT_EQ(Requests(), 2u);
    Frames(2);
    // A status of 200 does not make a round succeed: a body without the time fails too, and its
    // reason replaces the earlier one.
    EXPECT_THAT(service->RetrievingError(), ::testing::HasSubstr("datetime"));

    // With the two frames above this makes 1.9 seconds since the second request was seen, still
    // within the pause of two. Six more frames make it 2.5 and let the third request out.
    Frames(17);
    EXPECT_EQ(Requests(), 2u) << "two seconds after the second failure";
    Frames(6);
    ASSERT_EQ(Requests(), 3u);
    // The third request never answers: it fails at its deadline, and the next round asks again.
    Frames(static_cast<int>(Tarrow::Modules::OnlineTime::OnlineTimeService::kRequestDeadlineSeconds * 10) + 2);
    // Ten frames make a second, so the frames above run 0.2 seconds past the deadline.
    EXPECT_THAT(service->RetrievingError(), ::testing::HasSubstr("No answer"));
    // The fetch counts as running through the pauses between rounds, not just while a request is
    // out.
    EXPECT_TRUE(time.IsFetching());
    // These 4.5 seconds leave room for a pause of four, the next doubling after one and two.
    Frames(45);
    EXPECT_EQ(Requests(), 4u);
    Frames(2);
    EXPECT_TRUE(time.IsAvailable());
    // A good answer clears the reason kept from the failed rounds.
    EXPECT_FALSE(service->HadRetrievingError());
    EXPECT_FALSE(time.IsFetching());
}

TEST_F(OnlineTimeTest, TheDeviceClockCarriesTheAnswerOnAndAReturnAsksAgain) {
    http->Answer(200, Answer("2026-12-27T22:00:00Z"));
    OnlineTime& time = Time();
    Frames(3);
    ASSERT_TRUE(time.IsAvailable());
    const DateTime before = time.NowUtc();
    // 36 frames of 100 seconds make 3600. The comparison is exact because the time moves on by
    // just what the device clock moved.
    Frames(36, 100);
    EXPECT_EQ(time.NowUtc(), before.AddSeconds(3600)) << "the hour the device clock moved";

    // A return while offline asks nothing; the earlier answer holds.
    SetOnline(false);
    World().PostAppEvent(Engine::AppEvent::FocusLost);
    Frames(1);
    World().PostAppEvent(Engine::AppEvent::FocusGained);
    Frames(3);
    EXPECT_EQ(Requests(), 1u);
    EXPECT_TRUE(time.IsAvailable());
    EXPECT_FALSE(time.IsFetching()) << "already answered in this run: one round only";

    // Online, a return asks again and the new answer replaces the stamps; a fetch asked for while one
    // runs adds nothing.
    SetOnline(true);
    // This answer is held until ReleaseLate(), so the second fetch is certain to be asked for
    // while the first is still running.
    http->AnswerLate(200, Answer("2026-12-27T23:03:00Z"));
    World().PostAppEvent(Engine::AppEvent::FocusLost);
    Frames(1);
    World().PostAppEvent(Engine::AppEvent::FocusGained);
    Frames(1);
    ASSERT_TRUE(time.IsFetching());
    time.FetchTime();
    Frames(2);
    // One request from the launch and one from the return; the extra FetchTime() sent none.
    EXPECT_EQ(Requests(), 2u);
    http->ReleaseLate();
    Frames(2);
    const DateTime replaced = DateTime::FromCivil(2026, 12, 27, 23, 3, 0, DateTimeKind::Utc);
    // The time carried on was just past 23:00, so this answer lies almost three minutes ahead of
    // it and is still taken.
    EXPECT_GE(time.NowUtc(), replaced);
    EXPECT_LE(time.NowUtc(), replaced.AddSeconds(0.3));
}

TEST_F(OnlineTimeTest, TheTimeProviderSwitchesFromTheDeviceClockToTheOnlineTime) {
    // The provider holds a proxy and not the module, so it can be made before the module exists
    // and follow it afterwards.
    Tarrow::TimeProvider provider(std::make_shared<Tarrow::Modules::OnlineTime::OnlineTimeProxy>());
    EXPECT_EQ(provider.Now(), deviceNow) << "no module yet";
    http->Answer(200, Answer("2026-12-27T22:00:00Z"));
    Time();
    // A module without an answer changes nothing yet: Now() stays on the device clock and
    // NowOnline() is empty, so callers who need the online time can tell the difference.
    EXPECT_EQ(provider.Now(), deviceNow);
    EXPECT_FALSE(provider.NowOnline().has_value());
    Frames(3);
    ASSERT_TRUE(provider.NowOnline().has_value());
    EXPECT_EQ(provider.Now(), Time().NowUtc());
    EXPECT_GE(provider.Now(), server);
    EXPECT_LE(provider.Now(), server.AddSeconds(0.3));

    // The fake is available from the start, although it has no services to ask.
    Tarrow::Modules::OnlineTime::FakeOnlineTime fake;
    EXPECT_TRUE(fake.IsAvailable());
    EXPECT_TRUE(fake.Services().empty());
}

TEST_F(OnlineTimeTest, AnEmptyHostMeansNoServiceAndNoRequest) {
    Tarrow::TarrowConfig config;
    config.WorldTimeHost = "";
    // The configuration is enabled before the module's first use, so the module starts with the
    // empty host.
    config.OnEnable();
    OnlineTime& time = Time();
    Frames(10);
    EXPECT_TRUE(time.Services().empty());
    EXPECT_EQ(Requests(), 0u);
    EXPECT_FALSE(time.IsAvailable());
    // With no service there is nothing to wait for, so the fetch must not be shown as running.
    EXPECT_FALSE(time.IsFetching());
}

// A lying server: two days ahead minutes after the last answer once expired timed items and offered the
// daily bonus again; one from the year 1 let timed items outlive their expiry.
TEST_F(OnlineTimeTest, AnAnswerAheadOfTheElapsedTimeIsRefusedAndTheTimeUsedNeverFalls) {
    http->Answer(200, Answer("2026-12-27T22:00:00Z"));
    OnlineTime& time = Time();
    Frames(3);
    ASSERT_TRUE(time.IsAvailable());
    // 20 frames of 6 seconds make 120, so the expected time below is 22:02:00.
    Frames(20, 6);  // two minutes of monotonic and device time
    const DateTime expected = server.AddSeconds(120);
    const auto ask = [&](const std::string& datetime) {
        http->Answer(200, Answer(datetime));
        time.FetchTime();
        Frames(3);
    };
    struct Case {
        const char* answer;
        const char* logged;
    };
    // The first answer has the right time of day but is two days ahead; the second lies in the
    // year 1. Each must be refused with its own log text.
    for (const Case& c : {Case{"2026-12-29T22:02:00Z", "ahead of the last answer"},
                          Case{"0001-01-01T00:00:00Z", "is before"}}) {
        SCOPED_TRACE(c.answer);
        // Takes out what was logged so far, so that a match below belongs to this answer.
        log_.Take();
        ask(c.answer);
        EXPECT_GE(time.NowUtc(), expected);
        // The second allowed covers the short frames: three at the launch and three for each of
        // the two answers, 0.9 seconds at most.
        EXPECT_LE(time.NowUtc(), expected.AddSeconds(1)) << "the earlier answer carried on";
        bool logged = false;
        for (const auto& entry : log_.Take()) logged |= entry.Message.find(c.logged) != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // Just under two minutes ahead of the time carried on, and so accepted.
    ask("2026-12-27T22:04:00Z");
    EXPECT_GE(time.NowUtc(), server.AddSeconds(240)) << "within the elapsed time and the tolerance: taken";
    const DateTime used = time.NowUtc();
    // One day back, with no frame in between, so the time read next must equal the one read
    // before.
    deviceNow = deviceNow.AddSeconds(-86'400);
    EXPECT_EQ(time.NowUtc(), used) << "a device clock set back does not turn the time used back";
}

TEST_F(OnlineTimeTest, AFailingServiceIsLoggedOnceUntilItAnswers) {
    for (int i = 0; i < 3; ++i) http->Answer(500, "oops");
    http->Answer(200, Answer("2026-12-27T22:00:00Z"));
    OnlineTime& time = Time();
    // Twenty seconds, enough for the growing pauses after three failures, so the fourth request
    // gets its good answer.
    Frames(200);
    ASSERT_TRUE(time.IsAvailable());
    int failures = 0;
    // Each matching line adds one, since the comparison's true counts as 1. Three rounds fail with
    // the same reason, but one line is allowed.
    for (const auto& entry : log_.Take()) failures += entry.Message.find("failed: InternalServerError") != std::string::npos;
    EXPECT_EQ(failures, 1);
}

// The latest time used is kept across runs: a later run's answer behind it does not turn time back.
TEST_F(OnlineTimeTest, TheFloorOfTheTimeUsedOutlivesTheRun) {
    // The folder is declared before the store that writes into it, and the store leaves its slot
    // at the end of the test, before the folder is destroyed.
    TempFolder folder;
    ServiceLocator<Platform::PreferenceStore>::SetInstance(std::make_shared<Platform::PreferenceStore>(folder / "prefs"));
    http->Answer(200, Answer("2026-12-27T22:00:00Z"));
    Time();
    Frames(3);
    ASSERT_TRUE(Time().IsAvailable());
    // Ten minutes, so the time used reaches about 22:10.
    Frames(10, 60);
    const DateTime used = Time().NowUtc();
    World().PostAppEvent(Engine::AppEvent::FocusLost);
    Frames(1);
    // A new world stands for the next run: the following Time() makes a new module, while the
    // preference store stays in its slot.
    EndWorld();
    StartWorld();
    // More than an hour behind the time used. The answer still makes the time available, but the
    // time read must not fall below the earlier one.
    http->Answer(200, Answer("2026-12-27T21:00:00Z"));
    Time();
    Frames(3);
    ASSERT_TRUE(Time().IsAvailable());
    EXPECT_GE(Time().NowUtc(), used);
    ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
}

}  // namespace
