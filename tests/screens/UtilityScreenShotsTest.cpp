/*
 * Opens the utility sheet over the table and photographs its screens one after another, once with
 * a phone profile and once with a tablet one. ShootEach does the whole run: it sets fixed
 * statistics and a player name, shows a screen, waits until its motion is over and takes a picture
 * named after the device kind. Screens pile up on the sheet as they are shown, so the last steps
 * depend on the order of the earlier ones.
 */
#include "SheetFixture.h"
#include "DialogNativePopups.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "game/record/GameData.h"
#include "screens/dialogs/UiQVLibWrapperPopupQuestionFake.h"
#include "screens/panels/UiPopupChangePlayerName.h"
#include "screens/sheet/UiUtilityAcceptSellPersonalDataUS.h"
#include "screens/sheet/UiUtilityLegal.h"
#include "screens/sheet/UiUtilityPlayersNames.h"
#include "screens/sheet/UiUtilityRules.h"
#include "screens/sheet/UiUtilityStatistics.h"

namespace {

// Pictures of each utility screen over the table, each compared with its reference.
class UtilityScreenShotsTest : public SheetFixture {
protected:
    ~UtilityScreenShotsTest() override { Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(nullptr); }

    void ShootEach(const std::string& kind) {
        OpenSheet();
        Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(
            std::make_shared<DialogNativePopups>());
        auto& state = *Hearts::GameData::Instance()->State;
        state.Statistics.GamesPlayed = 4;
        state.Statistics.GamesWon = 3;
        state.Statistics.GamesLost = 1;
        state.SetPlayerName(HeartsLogic::PlayerSeatType::East, "<b>Eve</b>");
        // Longer than the slide, so that no picture catches a screen in motion.
        const double rest = Sheet().MotionTime + 0.2;
        parts.Screens.Names->Show();
        Wait(rest);
        Shot(kind + "-sheet-names");
        parts.Screens.Rename->Show(HeartsLogic::PlayerSeatType::West);
        Wait(rest);
        Shot(kind + "-sheet-rename");
        parts.Screens.Rename->OnCancel();
        for (Hearts::UiUtilityPanel* screen : std::initializer_list<Hearts::UiUtilityPanel*>{
                 parts.Screens.Rules, parts.Screens.Statistics, parts.Screens.Legal, parts.Screens.SellData}) {
            screen->Show();
            Wait(rest);
            // The name ends in the panel type's number, so renumbering that enum renames the
            // pictures.
            Shot(kind + "-sheet-" + std::to_string(static_cast<int>(screen->GetPanelType())));
        }
        // SellData and Legal leave the stack, which puts Statistics on top to receive the control
        // press.
        Sheet().HideLast();
        Sheet().HideLast();
        Wait(rest);
        Sheet().OnPressControl();  // the statistics' clear question
        Wait(0.1);
        Shot(kind + "-sheet-clear-question");
        EXPECT_TRUE(parts.Screens.Question->IsOpen());
    }
};

TEST_F(UtilityScreenShotsTest, Phone) {
    ShootEach("phone");
}

TEST_F(UtilityScreenShotsTest, Tablet) {
    // Must be set before ShootEach, which opens the sheet.
    device = Platform::DeviceProfile::Load(std::string(HEARTS_ASSETS_DIR) + "/devices", "tablet");
    ShootEach("tablet");
}

}  // namespace
