// Native notices and questions over the alert plug-in: answers on the Java callback thread reach the
// caller's action in the next main-thread drain, each request its own listener, and the debug page's
// five-notice test counts only its own run.
#include <gtest/gtest.h>

#include <thread>

#include "AndroidFixture.h"
#include "Tarrow/Framework/ModuleNotInitializedException.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Modules/NativePopups/NativePopupsAndroid.h"
#include "Tarrow/Modules/NativePopups/NativePopupsDebugMenu.h"
#include "Tarrow/Modules/NativePopups/NativePopupsFactory.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Utilities/DebugColorHelper.h"

namespace {

using namespace Tarrow::Modules::NativePopups;
using Platform::Android::DesktopNativeAlert;
using Response = DesktopNativeAlert::Response;

// The constructor makes the thread manager and puts a factory-made implementation into the static
// slot. The destructor empties the slot, so the implementation one test installed does not reach
// the next.
class NativePopupsTest : public AndroidFixture {
protected:
    NativePopupsTest() {
        Tarrow::ThreadManager::Create();
        NativePopups::SetInstance(NativePopupsFactory::CreateImplementation());
    }
    ~NativePopupsTest() override { NativePopups::SetInstance(nullptr); }

    // Returned by value: alerts copied before an answer stay usable after the answer has taken
    // them off the plug-in's list, as the tests with several notices need.
    std::vector<DesktopNativeAlert::Alert> Pending() { return android.Alerts().Pending(); }
    // The plug-in answers on its thread; the action waits for the next drain.
    void Answer(const DesktopNativeAlert::Alert& alert, Response response) {
        // A failed assertion here leaves only this helper, not the calling test. Waiting for the
        // callback thread to go idle is what gives a following check of "not run yet" its meaning:
        // the answer has been handled by then and is not merely late.
        ASSERT_TRUE(android.Alerts().Answer(alert.Id, response));
        android.CallbackThread().WaitIdle();
    }
    NativePopupsDebugMenu& Page() {
        // Never shown: its rows are not built, its operations run as its buttons would run them.
        return world->CreateObject("Page", nullptr, false).AddComponent<NativePopupsDebugMenu>();
    }
};

// The counters are captured by reference and written during a later frame, so they have to outlive
// the Frame() calls.
TEST_F(NativePopupsTest, AnAnswerOnTheCallbackThreadRunsTheActionInTheNextMainThreadDrain) {
    // The implementation must be the Android one, or the alerts read below would not be its work.
    ASSERT_NE(dynamic_cast<NativePopupsAndroid*>(NativePopups::Instance().get()), nullptr);
    std::thread::id ranOn;
    int runs = 0;
    NativePopups::Question("Q", "Sure?", "Yes", [&] { ++runs; ranOn = std::this_thread::get_id(); }, "No", nullptr);
    ASSERT_EQ(Pending().size(), 1u);
    const auto question = Pending()[0];
    EXPECT_EQ(question.PositiveText, "Yes");
    EXPECT_EQ(question.NegativeText, "No");
    // Two buttons were asked for, so the neutral text holds no value, which is different from an
    // empty label.
    EXPECT_FALSE(question.NeutralText);
    Answer(question, Response::Positive);
    EXPECT_EQ(runs, 0) << "never on the callback thread";
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // No action for the negative button, none subscribed for neutral: the press only closes.
    NativePopups::Question("Q", "Sure?", "Yes", [&] { ++runs; }, "No", nullptr);
    // The negative button was given a null action, so its press must go through without calling
    // anything, and the Yes action of the same question must stay unrun.
    Answer(Pending()[0], Response::Negative);
    // With the message alone, the title becomes empty and the button reads "OK".
    NativePopups::Notify("Hello");
    const auto notice = Pending()[0];
    EXPECT_EQ(notice.Title, "");
    EXPECT_EQ(notice.PositiveText, "OK");
    EXPECT_FALSE(notice.NegativeText);
    Answer(notice, Response::Neutral);  // never subscribed
    Frame();
    // Still the 1 from the first question: neither the negative press nor the neutral one added a
    // run.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NativePopupsTest, ALateAnswerIsSafeBecauseThePluginHoldsTheListener) {
    int runs = 0;
    NativePopups::Notify("", "Later", "OK", [&] { ++runs; });
    // The alert is already up when the slot is emptied, and the frame that follows runs before the
    // answer. The action must still arrive once, so its path may not lead through the slot.
    NativePopups::SetInstance(nullptr);  // nothing on our side keeps the request
    Frame();
    Answer(Pending()[0], Response::Positive);
    Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(NativePopupsTest, BeforeStartUpFilledTheSlotACallRaisesAnErrorTheCallerCanCatch) {
    // The fixture filled the slot, so emptying it brings back the state before start-up. The calls
    // below must throw the same exception whatever their arguments, here even with empty texts and
    // null actions.
    NativePopups::SetInstance(nullptr);
    EXPECT_THROW(NativePopups::Notify("x"), Tarrow::ModuleNotInitializedException);
    EXPECT_THROW(NativePopups::Question("", "", "", nullptr, "", nullptr), Tarrow::ModuleNotInitializedException);
}

TEST_F(NativePopupsTest, OffAndroidNoDialogShowsAndNoCallbackRuns) {
    for (auto platform : {Tarrow::RuntimePlatform::LinuxPlayer, Tarrow::RuntimePlatform::IPhonePlayer}) {
        // The platform is set before the factory is called, and the new implementation replaces
        // the one the fixture made for Android. Without the second step the loop would still test
        // the Android one.
        Tarrow::Native::SetRunningPlatform(platform);
        NativePopups::SetInstance(NativePopupsFactory::CreateImplementation());
        int runs = 0;
        NativePopups::Notify("", "Hi", "OK", [&] { ++runs; });
        // Both buttons and the notice above share one counter, so a single zero covers all three
        // actions.
        NativePopups::Question("", "Hi", "Yes", [&] { ++runs; }, "No", [&] { ++runs; });
        Frame();
        EXPECT_TRUE(Pending().empty()) << ToString(platform);
        EXPECT_EQ(runs, 0);
    }
}

TEST_F(NativePopupsTest, FiveNoticesAnsweredOutOfOrderEachReachTheirOwnListener) {
    auto& page = Page();
    // A sum and a count of zero read as a test that has not been started.
    EXPECT_EQ(NativePopupsDebugMenu::TestStatus(page.NoticesResponseSum(), page.NoticesResponseCount()), "Not Started");
    page.TestFiveNotices();
    auto notices = Pending();
    ASSERT_EQ(notices.size(), 5u);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(notices[n].Title, "Notify " + std::to_string(n + 1) + " Title");
        EXPECT_EQ(notices[n].Message, "Notify " + std::to_string(n + 1) + " Message");
    }
    // The indexes count from zero, so this answers notices 5, 2 and 4 in that order. Notice 4
    // comes last and therefore gives the last response checked below.
    for (int n : {4, 1, 3}) Answer(notices[n], Response::Positive);
    Frame();
    EXPECT_EQ(page.Response(), "Notify 4 OK");
    EXPECT_EQ(page.NoticesResponseCount(), 3);
    // Notice n adds a one in its own decimal place: 10000 for notice 5, 10 for notice 2 and 1000
    // for notice 4, together 11010. A listener reached twice or mixed up with another would show
    // in the digits.
    EXPECT_EQ(page.NoticesResponseSum(), 10000 + 10 + 1000);
    const auto bold = [](const std::string& text) { return "<b>" + text + "</b>"; };
    EXPECT_EQ(NativePopupsDebugMenu::TestStatus(11010, 3),
              Tarrow::DebugColorHelper::Gray("Responses " + bold(Tarrow::DebugColorHelper::White("3")) + " / 5\nSum " +
                                             bold(Tarrow::DebugColorHelper::White("11010"))));
    // Notices 1 and 3 add 1 and 100, which brings 11010 to 11111, the sum that counts as success.
    for (int n : {0, 2}) Answer(notices[n], Response::Positive);
    Frame();
    EXPECT_EQ(page.NoticesResponseSum(), 11111);
    EXPECT_EQ(NativePopupsDebugMenu::TestStatus(page.NoticesResponseSum(), page.NoticesResponseCount()),
              bold(Tarrow::DebugColorHelper::Green("SUCCESS")));
    // Five responses are not enough for success: in 11101 the digit of notice 2 is missing, so the
    // status is a failure and shows the sum.
    EXPECT_EQ(NativePopupsDebugMenu::TestStatus(11101, 5),
              Tarrow::DebugColorHelper::Gray(bold(Tarrow::DebugColorHelper::Red("FAIL")) + "\nSum " +
                                             bold(Tarrow::DebugColorHelper::White("11101"))));
}

TEST_F(NativePopupsTest, AnswersLeftFromTheLastRunOfFiveNoticesDoNotCountInTheNext) {
    auto& page = Page();
    page.TestFiveNotices();
    const auto earlier = Pending();
    // One answer is counted in the first run, so the zeros checked later also show that a new run
    // clears the counters.
    Answer(earlier[0], Response::Positive);
    Frame();
    page.TestFiveNotices();  // pressed again while four are unanswered
    // Answers go by alert id, so the copies from the first run still reach their own alerts while
    // five newer ones are pending.
    for (size_t n = 1; n < 5; ++n) Answer(earlier[n], Response::Positive);
    Frame();
    EXPECT_EQ(page.NoticesResponseCount(), 0) << "late answers of the last run";
    EXPECT_EQ(page.NoticesResponseSum(), 0);
    // The first run's alerts are all answered by now, so exactly the second run's five are left.
    const auto current = Pending();
    ASSERT_EQ(current.size(), 5u);
    for (const auto& notice : current) Answer(notice, Response::Positive);
    Frame();
    EXPECT_EQ(page.NoticesResponseCount(), 5);
    EXPECT_EQ(page.NoticesResponseSum(), 11111);
}

TEST_F(NativePopupsTest, TheNoticeAndQuestionButtonsSetTheLastResponse) {
    auto& page = Page();
    // The response holds no value until a first answer has reached the page.
    EXPECT_FALSE(page.Response());
    page.Question();
    auto question = Pending()[0];
    EXPECT_EQ(question.Title, "Question Title");
    Answer(question, Response::Negative);
    Frame();
    EXPECT_EQ(page.Response(), "Question NO");
    page.Notify();
    EXPECT_EQ(Pending()[0].Message, "Notify Message Notify Message Notify Message Notify Message");
    Answer(Pending()[0], Response::Positive);
    Frame();
    EXPECT_EQ(page.Response(), "Notify OK");
}

}  // namespace
