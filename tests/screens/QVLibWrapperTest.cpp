// The game-side wrappers over the device services: the native dialogs first, the in-game stand-ins in the
// editor or after a throwing native call (their back key and the back-key stack), the contact mail's two
// endings, and the mini store's back key over the settings sheet.
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Modules/NativePopups/INativePopups.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/DesktopUrlOpener.h"
#include "RecordingNativePopups.h"
#include "SheetFixture.h"
#include "screens/dialogs/QVLibWrapperPopup.h"
#include "screens/dialogs/QVLibWrapperPopupQuestion.h"
#include "screens/dialogs/QVLibWrapperUtils.h"
#include "screens/dialogs/UiQVLibWrapperPopupFake.h"
#include "screens/dialogs/UiQVLibWrapperPopupQuestionFake.h"
#include "screens/sheet/UiUtilitySettings.h"

namespace {

using Tarrow::Modules::NativePopups::INativePopups;

class ThrowingNativePopups final : public INativePopups {
public:
    void Notify(const std::string&, const std::string&, const std::string&, Action) override {
        throw std::runtime_error("no activity");
    }
    void Question(const std::string&, const std::string&, const std::string&, Action, const std::string&,
                  Action) override {
        throw std::runtime_error("no activity");
    }
};

class QVLibWrapperTest : public SheetFixture {
protected:
    QVLibWrapperTest() {
        OpenSheet();
        auto& holder = World().CreateObject("Wrappers");
        notice = &holder.AddComponent<Hearts::QVLibWrapperPopup>();
        // This one is a text key and shows up as "Error", while "Text" has no entry and is shown
        // as it is. The tests compare with both results.
        notice->Title = {"misc_error"};
        notice->Text = {"Text"};
        // The notice has one lasting listener for its OK; the question gets its actions with each
        // Show instead.
        notice->OnOk.AddListener([this] { answers.push_back("ok"); });
        question = &holder.AddComponent<Hearts::QVLibWrapperPopupQuestion>();
        question->Title = {"stats_clear_title"};
        question->Text = {"Question"};
    }
    // The service locator and the platform setting are static and outlive the test, so both are
    // put back for the next one.
    ~QVLibWrapperTest() override {
        Tarrow::ServiceLocator<INativePopups>::SetInstance(nullptr);
        Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::Android);
    }
    // Keeps the two kinds of error that the wrappers log, recognised by how the line begins, so
    // that unrelated errors do not disturb the exact comparisons.
    std::vector<std::string> Errors() {
        std::vector<std::string> found;
        for (const auto& error : log_.Errors())
            if (error.rfind("Native popup exception: ", 0) == 0 || error.rfind("Contact Company Error: ", 0) == 0)
                found.push_back(error);
        return found;
    }
    Hearts::UiQVLibWrapperPopupFake& NoticeFake() { return *parts.Screens.Notice; }
    Hearts::UiQVLibWrapperPopupQuestionFake& QuestionFake() { return *parts.Screens.Question; }

    Hearts::QVLibWrapperPopup* notice = nullptr;
    Hearts::QVLibWrapperPopupQuestion* question = nullptr;
    std::vector<std::string> answers;
};

TEST_F(QVLibWrapperTest, TheNativeDialogsComeFirstAndTheirAnswersRaiseTheEvents) {
    auto native = std::make_shared<RecordingNativePopups>();
    Tarrow::ServiceLocator<INativePopups>::SetInstance(native);
    notice->Show();
    // The recorder writes a dialog as title, text and button joined by bars.
    ASSERT_EQ(native->Lines, std::vector<std::string>{"Error | Text | OK"});
    native->Positive();
    question->Show([this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); });
    question->Show([this] { answers.push_back("yes again"); }, [this] { answers.push_back("no again"); });
    // A single answer after two calls to Show: the earlier pair of actions must be gone, so
    // neither "no" nor "yes" turns up.
    native->Negative();
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "no again"})) << "the later actions replace the earlier";
    EXPECT_FALSE(NoticeFake().IsOpen());
    EXPECT_FALSE(QuestionFake().IsOpen());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(QVLibWrapperTest, AThrowingNativeCallOrTheEditorShowTheInGameDialogs) {
    Tarrow::ServiceLocator<INativePopups>::SetInstance(std::make_shared<ThrowingNativePopups>());
    // The sheet may have handlers of its own on the back-key stack, so the tests compare with this
    // starting count and not with 0.
    const size_t depth = Esc().HandlerCount();
    notice->Show();
    ASSERT_TRUE(NoticeFake().IsOpen());
    EXPECT_EQ(NoticeFake().Title->GetText(), "Error");
    EXPECT_EQ(NoticeFake().Text->GetText(), "Text");
    EXPECT_EQ(Errors(), std::vector<std::string>{"Native popup exception: no activity"});
    BackKey();  // the notice's back key is its OK
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
    EXPECT_FALSE(NoticeFake().IsOpen());
    // The dialog must take its handler off the stack when it closes; one left behind would swallow
    // the next back key.
    EXPECT_EQ(Esc().HandlerCount(), depth);

    question->Show([this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); });
    ASSERT_TRUE(QuestionFake().IsOpen());
    EXPECT_EQ(Esc().HandlerCount(), depth + 1);
    BackKey();  // the question's back key is its Cancel
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "no"}));
    EXPECT_EQ(Esc().HandlerCount(), depth);

    // In the editor nothing native is asked.
    auto native = std::make_shared<RecordingNativePopups>();
    Tarrow::ServiceLocator<INativePopups>::SetInstance(native);
    // A working native service is in place, so an empty record shows that the editor skips it,
    // rather than that the call failed.
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::LinuxEditor);
    // Shown without actions, the question keeps those of the previous call, which is why the OK
    // below still answers "yes".
    question->Show();
    EXPECT_TRUE(native->Lines.empty());
    ASSERT_TRUE(QuestionFake().IsOpen());
    Frame(FrameTime);  // laid out
    Press(*QuestionFake().ButtonOk.Get());
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "no", "yes"}));
    EXPECT_EQ(Esc().HandlerCount(), depth);
}

TEST_F(QVLibWrapperTest, AFakeShownWhileOpenWaitsAndKeepsBothEvents) {
    Tarrow::ServiceLocator<INativePopups>::SetInstance(std::make_shared<ThrowingNativePopups>());
    const size_t depth = Esc().HandlerCount();
    question->Show([this] { answers.push_back("first yes"); }, [this] { answers.push_back("first no"); });
    QuestionFake().Show("", "Second", "OK", [this] { answers.push_back("second yes"); }, "Cancel",
                        [this] { answers.push_back("second no"); });
    EXPECT_EQ(QuestionFake().Waiting(), 1u);
    EXPECT_EQ(Esc().HandlerCount(), depth + 1) << "one handler for both";
    Frame(FrameTime);  // laid out
    // The cancel answers the first question, and the waiting one takes its place in the same
    // dialog at once, so the next press needs no further frame.
    Press(*QuestionFake().ButtonCancel.Get());
    EXPECT_EQ(QuestionFake().Text->GetText(), "Second");
    Press(*QuestionFake().ButtonOk.Get());
    EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second yes"}));
    // The shared handler is released after the last waiting question has been answered, not after
    // the first.
    EXPECT_EQ(Esc().HandlerCount(), depth);
}

TEST_F(QVLibWrapperTest, TheContactMailEndsInTheComposerOrTheFailureNotice) {
    auto native = std::make_shared<RecordingNativePopups>();
    Tarrow::ServiceLocator<INativePopups>::SetInstance(native);
    auto& utils = *parts.Screens.Utils;
    // No app configuration: logged, and the player is told.
    utils.ContactCompany();
    // The failure leaves two traces that are checked apart: the log line with the cause, and the
    // notice with a general message for the player.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Contact Company Error: no app declination"});
    ASSERT_EQ(native->Lines.size(), 1u);
    EXPECT_EQ(native->Lines[0], "Error | " + std::string(Hearts::UiUtilitySettings::ContactErrorMessage) + " | OK");

    // Adding this component is what gives the next call its configuration; the first call failed
    // for the lack of it.
    auto& manager = World().CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
    manager.Android.ContactUsEmail = "support@tarrow.example";
    // The {0} is filled with the app's version, as the expected address below shows.
    manager.Android.ContactUsSubject = "Hearts feedback v{0}";
    auto opener = std::make_shared<Platform::Android::DesktopUrlOpener>();
    Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(opener);
    utils.ContactCompany();
    EXPECT_EQ(native->Lines.size(), 1u) << "the composer opened: no notice";
    const auto opened = opener->Opened();
    // Removed before the assertion, because a failing ASSERT leaves the test at once and would
    // keep this opener registered. The opened addresses have been fetched already.
    Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    // Address and subject are percent-encoded: the @ becomes %40 and a space %20. The body is
    // present but empty.
    EXPECT_EQ(opened[0], "mailto:support%40tarrow.example?subject=Hearts%20feedback%20v" +
                             Tarrow::Native::Device().AppVersion + "&body=");
    // The one error is that of the first, unconfigured call.
    EXPECT_EQ(Errors().size(), 1u) << "nothing more logged";
}

TEST_F(QVLibWrapperTest, TheBackKeyClosesTheMiniStoreOverSettingsThenTheSettings) {
    using Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel;
    auto& settings = *parts.Settings;
    settings.Show(true);
    // Gives the sheet a second to come in before its state is read and the store is opened over
    // it.
    Wait(1);
    ASSERT_TRUE(Sheet().IsOpen());
    EXPECT_TRUE(settings.MoreGamesButton->Interactable()) << "enabled once the mini store exists";
    settings.OnMoreGames();
    auto* store = UiMiniStoreIconsPanel::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsOpened());
    // The store remembers where it was opened from; here that is the settings, not the icon strip.
    EXPECT_EQ(store->OpenedFromName(), "settings");
    BackKey();
    EXPECT_FALSE(store->IsOpened());
    EXPECT_TRUE(Sheet().IsOpen()) << "the first back key is the mini store's";
    // With the store closed, the sheet is next to receive the key. It needs time to leave, so its
    // state is read after a second, while the store counts as closed right after its own key.
    BackKey();
    Wait(1);
    EXPECT_FALSE(Sheet().IsOpen());
}

}  // namespace
