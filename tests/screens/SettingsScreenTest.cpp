// The settings screen on the utility sheet over the real records and item services: each switch into its
// record, the next-game notice, the goal score, the themes entry and the footer ban.
#include <gmock/gmock.h>

#include <algorithm>

#include "ItemServicesFixture.h"
#include "AdBans.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "RecordingNativePopups.h"
#include "screens/sheet/UtilityScreens.h"
#include "Tarrow/Modules/NativePopups/INativePopups.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "engine/Ui/Toggle.h"
#include "game/Animation/GameAnim.h"
#include "game/record/Settings.h"
#include "screens/panels/PanelArt.h"
#include "screens/sheet/SettingsScreenArt.h"
#include "screens/themes/ThemesScreenArt.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/sheet/UiUtilsSwitcher.h"
#include "screens/sheet/UtilitySheet.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace {

using namespace Hearts;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;
using Tarrow::QVAdType;

// The constructor builds the sheet, hangs the settings and themes screens on it and starts it, but
// shows neither. A test may therefore still change the records before calling Open(), and then
// checks what the screen wrote to them and which notices reached the recording popups.
class SettingsScreenTest : public ItemServicesFixture {
protected:
    SettingsScreenTest() {
        // Another suite's Android side may be cached there; this one has none.
        Tarrow::NativeAndroid::ReleaseNativeClass();
        // Bans and slow mode are static and outlive a test, so both are put back here and again in
        // the destructor. The ban counts in the footer test are exact and would be off by whatever
        // an earlier test left behind.
        AdVisibilityBanManager::Reset();
        GameAnim::IsSlowMode = false;
        // Created inactive so that the component is in place before the object is switched on. The
        // back key route in the footer test reaches it through EscButton::Instance().
        auto& esc = World().CreateObject("EscButton", nullptr, false);
        esc.AddComponent<UiToolkit::EscButton>();
        esc.SetActive(true);
        World().CreateObject("Settings").AddComponent<Settings>();
        PanelArt art(World(), font.get());
        auto& canvas = MakeCanvas();
        sheet = UtilitySheet::Build(art, canvas);
        settings = &SettingsScreenArt::Build(art, sheet);
        themes = &ThemesScreenArt::Build(art, sheet);
        // The themes entry opens its screen through this link, so both screens must be built
        // before it is set.
        settings->PanelThemes = themes;
        UtilityScreens::BuildUtils(World().CreateObject("QVLibWrapperUtils"));
        // Members are initialised before the constructor body runs, so popups already holds its
        // recorder although it is declared further down.
        Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(popups);
        UtilitySheet::Start(sheet);
        Frame();
    }
    // The locator is static and would keep the recorder for later suites, so it is cleared here.
    // This body runs before the base fixture takes its world down.
    ~SettingsScreenTest() override {
        Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(nullptr);
        Tarrow::NativeAndroid::ReleaseNativeClass();
        AdVisibilityBanManager::Reset();
        GameAnim::IsSlowMode = false;
    }

    void Open() {
        settings->Show(true);
        Wait(1);
    }
    void Wait(double seconds) {
        // Ten additions of 0.1 in double come to just under 1, so Wait(1) runs eleven frames, not
        // ten. Tests should rely on at least the asked time having passed, not on an exact frame
        // count.
        for (double t = 0; t < seconds; t += 0.1) Frame(0.1);
    }
    // Goes through the pointer click instead of setting the value, so the toggle's own click
    // handling and the listeners behind it take part.
    static void Flip(Engine::Handle<Engine::Ui::Toggle>& toggle) { toggle->OnPointerClick({}); }
    GameState& State() { return *data->State; }
    UiUtilsSwitcher& Sheet() { return *sheet.Switcher; }

    UtilitySheet::Parts sheet;
    UiUtilitySettings* settings = nullptr;
    UiUtilityThemes* themes = nullptr;
    // The native notices shown, as "title | message | button".
    std::shared_ptr<RecordingNativePopups> popups = std::make_shared<RecordingNativePopups>();
    // Bound to the list inside popups, which must stay declared above it to be initialised first.
    // Giving popups another object would leave this reference on the old list.
    std::vector<std::string>& noticeLines = popups->Lines;
    // How many next-game notices were shown.
    int Notices() const {
        // Matches the whole line, so a notice with another text, such as the failed contact one,
        // is not counted. The keys themselves are the expected text because no dictionary is
        // loaded.
        return static_cast<int>(std::ranges::count(popups->Lines, std::string(
            "popup_next_game_change_title | popup_next_game_change_message | misc_ok")));
    }
};

TEST_F(SettingsScreenTest, EachSwitchWritesItsRecordAndSlowAnimationTakesEffectAtOnce) {
    Open();
    ASSERT_TRUE(settings->IsShown);
    // The stored sound value is read first and the test expects its opposite, so it does not
    // depend on the default.
    const bool sound = Settings::Instance()->IsSound();
    Flip(settings->Sounds);
    EXPECT_EQ(Settings::Instance()->IsSound(), !sound);
    Flip(settings->ConfirmCardSelection);
    EXPECT_EQ(State().ConfirmCardSelection, settings->ConfirmCardSelection->IsOn());
    EXPECT_TRUE(State().ConfirmCardSelection);
    // Flipped twice, to see the static flag follow the switch in both directions and not merely
    // get set.
    Flip(settings->SlowCardAnimation);
    EXPECT_TRUE(State().SlowCardAnimation);
    EXPECT_TRUE(GameAnim::IsSlowMode);
    Flip(settings->SlowCardAnimation);
    EXPECT_FALSE(GameAnim::IsSlowMode);
    EXPECT_EQ(Notices(), 0) << "these take effect now, not from the next game";
}

TEST_F(SettingsScreenTest, TheRuleSwitchesTellOfTheNextGameOnlyOnARealChange) {
    // Both rules are stored before the screen opens, one on and one off, so a toggle that ignored
    // its record would disagree with at least one of them.
    State().ShootTheMoon = true;
    State().JackOfDiamonds = false;
    Open();
    EXPECT_EQ(Notices(), 0) << "showing the stored values is no change";
    EXPECT_TRUE(settings->ShootTheMoon->IsOn());
    EXPECT_FALSE(settings->JackOfDiamonds->IsOn());
    Flip(settings->ShootTheMoon);
    EXPECT_FALSE(State().ShootTheMoon);
    EXPECT_EQ(Notices(), 1);
    Flip(settings->JackOfDiamonds);
    EXPECT_TRUE(State().JackOfDiamonds);
    EXPECT_EQ(Notices(), 2);
    // The handler called with the value already stored (as a resync would) says nothing.
    settings->OnJackOfDiamonds(true);
    EXPECT_EQ(Notices(), 2);
}

TEST_F(SettingsScreenTest, TheGoalScoreStepsThroughTheListAndWrapsWithANoticeOnEveryPress) {
    const auto goals = data->Config.GoalScores;  // 50, 75, 100, 150
    ASSERT_EQ(goals.size(), 4u);
    // Starts at the third of four entries so that three presses cover a plain step, the wrap and
    // the step after it: index 2 goes to 3, then 0, then 1.
    State().GoalScore = goals[2];
    Open();
    EXPECT_EQ(settings->MatchScoreValue->GetText(), std::to_string(goals[2]));
    const int expected[] = {goals[3], goals[0], goals[1]};
    for (int goal : expected) {
        settings->MatchScore->OnClick().Invoke();
        EXPECT_EQ(State().GoalScore, goal);
        EXPECT_EQ(settings->MatchScoreValue->GetText(), std::to_string(goal));
    }
    EXPECT_EQ(Notices(), 3);
    // A stored score that is missing from the list has no next entry, so the press falls back to
    // the first one. The notices were counted above, so this press is not part of the three.
    State().GoalScore = 333;  // not in the list
    settings->OnMatchScore();
    EXPECT_EQ(State().GoalScore, goals[0]);
}

TEST_F(SettingsScreenTest, EveryShowingShowsTheRecordsAsTheyAreNowWithoutNotices) {
    Open();
    // Changed elsewhere while another screen covers settings (the menu's sound switch, a new game).
    themes->Show();
    Wait(1);
    ASSERT_TRUE(themes->IsShown);
    // Both switches are set to the opposite of what the covered screen still displays. If settings
    // did not read the records again on return, the comparisons below would fail.
    Settings::Instance()->SetIsSound(!settings->Sounds->IsOn());
    State().ShootTheMoon = !settings->ShootTheMoon->IsOn();
    State().GoalScore = 75;
    // Takes away the themes screen on top, which brings settings back without a new call to
    // Open().
    Sheet().HideLast();
    Wait(1);
    ASSERT_TRUE(settings->IsShown);
    EXPECT_EQ(settings->Sounds->IsOn(), Settings::Instance()->IsSound());
    EXPECT_EQ(settings->ShootTheMoon->IsOn(), State().ShootTheMoon);
    EXPECT_EQ(settings->MatchScoreValue->GetText(), "75");
    EXPECT_EQ(Notices(), 0);
}

TEST_F(SettingsScreenTest, TheSettingsFooterBanIsLiftedHoweverTheSheetCloses) {
    const auto settingsBans = [] {
        // The sheet's own two bans go when its closing starts; what remains is the screen's.
        return AdBanCount(QVAdType::Banner);
    };
    struct Close {
        const char* how;
        std::function<void()> act;
    };
    const Close closes[] = {
        {"close control", [this] { Sheet().OnPressControl(); }},
        {"back arrow", [this] { Sheet().OnPressBack(); }},
        {"back key", [] { UiToolkit::EscButton::Instance()->OnPressEscButton(); }},
    };
    // The three routes run in one scene, one after the other. A ban left over from one pass would
    // also raise the count of 2 expected after the next opening.
    for (const Close& close : closes) {
        SCOPED_TRACE(close.how);
        Open();
        EXPECT_EQ(settingsBans(), 2u) << "the sheet's and the screen's";
        close.act();
        // The closing takes time, so the sheet's state and the ban count are read after it has run
        // out.
        Wait(1);
        EXPECT_FALSE(Sheet().IsOpen());
        EXPECT_EQ(settingsBans(), 0u);
    }
}

TEST_F(SettingsScreenTest, TheThemesEntryWaitsForTheStoreAndOpensThemesAfterTheSpinner) {
    Open();
    EXPECT_FALSE(settings->Themes->Interactable()) << "no store yet";
    EXPECT_FALSE(settings->RemoveAds->Owner().ActiveSelf());
    EXPECT_FALSE(settings->WeeklyThemes->Owner().ActiveSelf());
    // No names, rules, statistics or legal screen, sharing switched off and no cross promotion in this scene:
    // no dead entries.
    for (auto* entry : {settings->ChangePlayersNames.Get(), settings->Rules.Get(), settings->Statistics.Get(),
                        settings->Legal.Get(), settings->Share.Get(), settings->MoreGamesButton.Get()})
        EXPECT_FALSE(entry->Owner().ActiveSelf()) << entry->Owner().Name();
    StartStore(Price("item_background_green", 0));
    // The open screen needs a frame to notice the store; it is not reopened in between.
    Frame();
    EXPECT_TRUE(settings->Themes->Interactable()) << "enabled while the screen is open";
    settings->OnThemes();
    // One short frame falls within the spinner, so themes must still be hidden here. The longer
    // wait below goes past it.
    Frame(0.1);
    EXPECT_FALSE(themes->IsShown);
    Wait(1);
    EXPECT_TRUE(themes->IsShown);
}

TEST_F(SettingsScreenTest, TheThemesEntryShowsTheCurrentChoices) {
    // The last part of an item id picks the picture: item_background_wood leads to
    // Icons/Backgrounds/wood. The card back is put together from several images, so each of them
    // is checked for the red texture.
    data->SetBackgroundItem("item_background_wood");
    data->SetCardBackItem("item_cardback_red");
    data->SetCardFaceItem("item_cardface_white");
    Open();
    ASSERT_TRUE(settings->ThemesBackgroundsImg->GetSprite());
    EXPECT_EQ(settings->ThemesBackgroundsImg->GetSprite()->Texture, "Icons/Backgrounds/wood");
    ASSERT_TRUE(settings->ThemesCardFacesImg->GetSprite());
    EXPECT_EQ(settings->ThemesCardFacesImg->GetSprite()->Texture, "Icons/CardFaces/white");
    for (auto& image : settings->ThemesCardBacksImg->constructedThumbnail) {
        ASSERT_TRUE(image->GetSprite());
        EXPECT_EQ(image->GetSprite()->Texture, "CardBacks/red");
    }
}

TEST_F(SettingsScreenTest, AFailedContactShowsTheFixedEnglishNotice) {
    Open();
    // No Android side in this fixture: the composer cannot open. Texts are keys without a dictionary.
    settings->ContactUs->OnClick().Invoke();
    // Compares the whole list, so it also shows that opening the screen gave no notice of its own.
    EXPECT_THAT(noticeLines, ::testing::ElementsAre(
                                 "misc_error | It was not possible to open your email composer. Please check your "
                                 "configuration and try again. | misc_ok"));
}

}  // namespace
