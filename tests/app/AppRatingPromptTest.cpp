// The rating prompt in the app a new user runs, with the record's event count seeded at 10 so the first
// end of a round asks: the star chooser over the table, and each way to answer it by hand (mouse on its
// buttons, Escape for later). Offscreen pictures of the chooser and of the two debug pages are compared
// with their references.
#include <gmock/gmock.h>

#include "AlertDriver.h"
#include "AppDriver.h"
#include "NativeRatingView.h"
#include "ReferencePicture.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/AppRating/AppRating.h"
#include "Tarrow/Modules/AppRating/AppRatingDebugMenu.h"
#include "Tarrow/Modules/AppRating/AppRatingModule.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateDebugPage.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Time/DateTimeBinary.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Render/OffscreenRenderer.h"
#include "game/session/GameTasks.h"
#include "platform/DataFolders.h"
#include "rules/RandomSource.h"
#include "platform/Files.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "platform/sdk/PlayInAppUpdates.h"

namespace {

using Tarrow::Modules::AppRating::AppRatingModule;
using Tarrow::DebugMenu::DebugMenuSystem;

// Has no app member: the tests build their own, because some must write files or seed the deal
// before the app exists.
class AppRatingPromptTest : public ::testing::Test {
protected:
    // Ten evaluations already counted in this version, the first a day ago.
    void SeedRecord(HeartsApp::App& app) {
        AppRatingModule::StoredData data;
        data.LaunchCount = 1;
        data.EventCount = 10;
        data.AppVersion = app.Device().AppVersion;
        // 86,400 seconds are 24 hours of 3,600. The date is stored in its binary form, as the
        // record keeps it.
        data.DateFirstLaunched = Tarrow::DateTimeBinary::ToBinary(Tarrow::DateTime::Now().AddSeconds(-86'400));
        // Saved under the key that Stored() reads back. It replaces the whole record, so fields
        // not set above go back to their defaults.
        Tarrow::DataCacheLite::SaveData(AppRatingModule::DataPrefsKey, data);
    }
    // To the table and through rounds until the chooser asks.
    HeartsApp::NativeRatingView& PlayUntilAsked(HeartsApp::App& app) {
        // The record goes in before the table is opened, so the first round's end already finds
        // ten events counted.
        SeedRecord(app);
        EXPECT_TRUE(AppDriver::OpenTable(app));
        auto& chooser = AppDriver::Find<HeartsApp::NativeRatingView>(app);
        // A failed wait doesn't stop this function, since ASSERT can't be used where a reference
        // is returned. The callers therefore assert Showing() again before they touch the buttons.
        EXPECT_TRUE(AppDriver::PlayUntil(app, [&] { return chooser.Showing(); }, 200000));
        app.Step(0.1);
        app.Step(0.1);
        return chooser;
    }
    // Presses the middle of a rectangle: with x 100 and width 40, that is 120. The answer then
    // travels over the callback thread, so the order matters: step to take the press, wait for
    // that thread to go idle, then step again so the app can act on the answer.
    void Tap(HeartsApp::App& app, const Engine::RectF& where) {
        app.World().FindObjectOfType<Engine::Gui::GuiInput>()->Press({where.x + where.width / 2, where.y + where.height / 2});
        app.Step(0.1);
        app.Android().CallbackThread().WaitIdle();
        app.Step(0.1);
        app.Step(0.1);
    }
    // Loads the saved record instead of asking the module, so the checks see what was really
    // stored. The tests dereference the result unchecked, relying on SeedRecord() having saved
    // one.
    static std::optional<AppRatingModule::StoredData> Stored() {
        return Tarrow::DataCacheLite::LoadData<AppRatingModule::StoredData>(AppRatingModule::DataPrefsKey);
    }
    // Lets the screen settle over two steps before comparing it. An ASSERT that fails here leaves
    // only this helper, not the test that called it.
    void Shot(HeartsApp::App& app, const std::string& name) {
        app.Step(1.1);
        app.Step(0.05);
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
        ASSERT_NE(target, nullptr);
        ReferencePicture::Expect(*target, "app/" + name);
    }

    // The apps are local to the test bodies and so are gone before this folder is. Tests can also
    // put files in it before they build an app.
    TempFolder data;
};

// Follows the good rating all the way: star, positive button, store question, store page.
TEST_F(AppRatingPromptTest, FourStarsByHandLeadToTheStoreQuestionAndTheStorePage) {
    HeartsApp::App app{AppDriver::SetupFor(data, "phone")};
    auto& chooser = PlayUntilAsked(app);
    ASSERT_TRUE(chooser.Showing());
    ASSERT_NE(Tarrow::Modules::AppRating::AppRating::Instance(), nullptr) << "start-up filled the slot";
    // A copy, so it stays valid whatever later happens to the list of pending dialogs.
    const auto dialog = app.Android().Rating().Pending().front();
    EXPECT_EQ(dialog.Title, "Enjoying Hearts?");
    EXPECT_EQ(dialog.NeutralText, "Later");
    ASSERT_EQ(chooser.StarButtons().size(), 5u);
    // Stars are indexed from 0, so index 3 is the fourth star.
    Tap(app, chooser.StarButtons()[3]);
    EXPECT_EQ(chooser.ChosenStars(), 4);
    EXPECT_TRUE(chooser.Showing()) << "a star keeps the dialog";

    ASSERT_TRUE(chooser.PositiveButton());
    Tap(app, *chooser.PositiveButton());
    EXPECT_FALSE(chooser.Showing());
    // Recorded as soon as the stars are sent, before the store question has been answered.
    EXPECT_TRUE(Stored()->RateClicked);
    ASSERT_TRUE(AlertDriver::Shows(app));
    EXPECT_EQ(AlertDriver::Shown(app)->Title, "Thank you!");
    ASSERT_TRUE(AlertDriver::Press(app, "Rate now"));
    // The bridge keeps the calls made to the Java side; these are the ones to this class and
    // method. Exactly one is expected, so a store page opened twice fails too.
    const auto store = Platform::Android::AndroidBridge::Instance().CallsTo(
        "com.quorvin.android.nativeplugins.NativePackageManager", "launchStoreForApp");
    ASSERT_EQ(store.size(), 1u);
    // The quotes belong to the expected text, so the package name has to be the whole argument and
    // not part of a longer one.
    EXPECT_THAT(store[0].ToString(), ::testing::HasSubstr("\"com.tarrow.hearts\""));
    AppDriver::PastStartUpChecks(app);
}

// One star fewer than in the test above: the alert that follows offers a mail to write and not the
// store.
TEST_F(AppRatingPromptTest, ThreeStarsByHandOfferTheFeedbackMail) {
    HeartsApp::App app{AppDriver::SetupFor(data, "phone")};
    auto& chooser = PlayUntilAsked(app);
    ASSERT_TRUE(chooser.Showing());
    Tap(app, chooser.StarButtons()[2]);
    Tap(app, *chooser.PositiveButton());
    ASSERT_TRUE(AlertDriver::Shows(app));
    ASSERT_TRUE(AlertDriver::Press(app, "Write to us"));
    // Holds the addresses handed to the system to open. The last one is the mail, whatever was
    // opened before it.
    const auto opened = app.Android().UrlOpener().Opened();
    ASSERT_FALSE(opened.empty());
    EXPECT_THAT(opened.back(), ::testing::StartsWith("mailto:support%40tarrow.example?subject="));
    // The expected subject goes through the same escaping as the real one, so spaces and brackets
    // match. It carries the app's version and the number of stars chosen.
    EXPECT_THAT(opened.back(), ::testing::HasSubstr(Tarrow::Native::EscapeURL(
                                   "Feedback Hearts Android v" + app.Device().AppVersion + " (3 stars)")));
    AppDriver::PastStartUpChecks(app);
}

// One run through three answers in turn: sending without a star, Escape, and the negative button.
// The record is checked after each, so their order matters.
TEST_F(AppRatingPromptTest, NoStarsShowTheNoticeAndTheChooserAgainEscapeIsLaterAndNeverIsNever) {
    HeartsApp::App app{AppDriver::SetupFor(data, "phone")};
    auto& chooser = PlayUntilAsked(app);
    ASSERT_TRUE(chooser.Showing());
    // No star has been tapped yet, so this must not count as a rating.
    Tap(app, *chooser.PositiveButton());
    ASSERT_TRUE(AlertDriver::Shows(app));
    EXPECT_EQ(AlertDriver::Shown(app)->Message, "Please tap a star first.");
    AlertDriver::Escape(app);  // the notice's button
    // Closing the notice brings the chooser back by itself; nothing in the test asks for it again.
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return chooser.Showing(); }, 20));
    EXPECT_FALSE(Stored()->RateClicked);

    AlertDriver::Escape(app);
    app.Step(0.1);
    EXPECT_FALSE(chooser.Showing());
    // The field holds the moment the reminder was asked for; non-zero means one was stored.
    EXPECT_NE(Stored()->DateReminderPressed, 0) << "Escape is a remind-me-later";
    EXPECT_TRUE(app.AtTable()) << "and never reached the table";

    // Asks the module directly, so the chooser comes back without another round being played and
    // in spite of the reminder just stored.
    AppRatingModule::Instance()->ShowRatingPopup();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return chooser.Showing(); }, 20));
    app.Step(0.1);
    Tap(app, *chooser.NegativeButton());
    // The negative button is a lasting refusal, kept in the saved record.
    EXPECT_TRUE(Stored()->DontShow);
    AppDriver::PastStartUpChecks(app);
}

// Over the table as dealt, with a fixed deal; four stars chosen.
TEST_F(AppRatingPromptTest, TheChooserLooksAsItsPicture) {
    // Seeded before the app is built, so that everything it draws from the shared source is the
    // same in each run and the cards behind the chooser match the picture.
    HeartsLogic::RandomSource::Shared().Seed(45);
    HeartsApp::App app{AppDriver::SetupFor(data, "phone")};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    // Waits for the deal to finish, or cards still on the move would end up in the picture.
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }));
    AppDriver::PastStartUpChecks(app);
    auto& chooser = AppDriver::Find<HeartsApp::NativeRatingView>(app);
    // Opened through the module: no round is played, so the table stays as dealt.
    AppRatingModule::Instance()->ShowRatingPopup();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return chooser.Showing(); }, 20));
    app.Step(0.1);
    ASSERT_EQ(chooser.StarButtons().size(), 5u);
    Tap(app, chooser.StarButtons()[3]);
    Shot(app, "rating-chooser");
    AlertDriver::Escape(app);
    EXPECT_FALSE(chooser.Showing());
}

// The two pages on a tester's phone, with updates switched on and version 43 offered.
TEST_F(AppRatingPromptTest, PicturesOfTheRatingAndUpdatePages) {
    // The remote configuration and the update offer are both files in the app's data folder. They
    // must be written before the app is built further down, so that its start-up finds them.
    const std::string folder = Platform::DataFolders::UnderRoot(data.Path()).DataPath();
    ASSERT_TRUE(Platform::Files::CreateDirectories(folder + "/sdk"));
    ASSERT_TRUE(Platform::Files::WriteText(Platform::Files::Join(folder, Platform::Sdk::FirebaseRemoteConfig::kServerFileName),
                                           R"({"InAppUpdatesConfig": {"ShouldInitialize": true}})"));
    ASSERT_TRUE(Platform::Files::WriteText(Platform::Files::Join(folder, Platform::Sdk::PlayInAppUpdates::kFileName),
                                           R"({"Availability": "UpdateAvailable", "VersionCode": 43, "Priority": 3})"));
    HeartsLogic::RandomSource::Shared().Seed(45);
    HeartsApp::App app{AppDriver::SetupFor(data, "tester-phone")};
    SeedRecord(app);
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }));
    DebugMenuSystem& menu = *DebugMenuSystem::Instance();
    // The key press is posted to the world with no delay, so it is handled inside the Step that
    // follows, as input from a keyboard would be.
    app.World().PostAfter(std::chrono::nanoseconds{0}, [&app] { app.World().GetKeyboard().Press('d'); });
    app.Step(0.05);
    ASSERT_TRUE(menu.IsOpened());
    // Tabs are chosen by position, so the page is first looked up in the menu's list: the third
    // page gives index 2. The page must already have been created, or the search ends one past the
    // last tab.
    const auto show = [&](Tarrow::DebugMenu::DebugMenuPage* page) {
        const auto tab = std::find_if(menu.Pages().begin(), menu.Pages().end(), [&](const auto& p) { return p.Get() == page; });
        menu.OnTabSelected(static_cast<int>(tab - menu.Pages().begin()));
        app.Step(0.05);
    };
    auto* rating = menu.CreatePage<Tarrow::Modules::AppRating::AppRatingDebugMenu>();
    show(rating);
    EXPECT_EQ(rating->Rows().size(), 4u);
    // The record's dates change from run to run: the picture shows a fixed one.
    auto fixed = *AppRatingModule::Instance()->Data();
    // Works on a copy of the record, changes the first-launch date alone and hands it back to the
    // module, so the page has the same date to show in each run.
    fixed.DateFirstLaunched = Tarrow::DateTimeBinary::ToBinary(Tarrow::DateTime::FromCivil(2026, 1, 2, 3, 4, 5, Tarrow::DateTimeKind::Local));
    AppRatingModule::Instance()->SetData(fixed);
    Shot(app, "debug-menu-app-rating");
    auto* updates = menu.CreatePage<Tarrow::Modules::InAppUpdates::InAppUpdateDebugPage>();
    show(updates);
    // An empty page would make the picture pointless, so the test stops here if there are no rows.
    ASSERT_FALSE(updates->Rows().empty());
    Shot(app, "debug-menu-in-app-update");
    AppDriver::PastStartUpChecks(app);
}

}  // namespace
