#include <string>

#include "PanelsFixture.h"
#include "screens/panels/UiEndGamePanel.h"

namespace {

// The end of the game's score button: on the board in portrait; in landscape on its holder beside the
// board from a tenth of a second after the panel shows, in the holder's place and size, and still there
// once the board has slid in.
class EndGamePanelTest : public PanelsFixture, public ::testing::WithParamInterface<const char*> {
protected:
    EndGamePanelTest() {
        device = Platform::DeviceProfile::Load(std::string(HEARTS_ASSETS_DIR) + "/devices", GetParam());
        OpenPanels();
        Settle();
    }
    // Canvas corners of the button and the holder agree within a unit.
    static bool OnHolder(const Engine::Ui::RectTransform& button, const Engine::Ui::RectTransform& holder) {
        const auto b = button.CanvasCorners(), h = holder.CanvasCorners();
        for (size_t i = 0; i < 4; ++i)
            if (std::abs(b[i].x - h[i].x) > 1 || std::abs(b[i].y - h[i].y) > 1) return false;
        return true;
    }
};

TEST_P(EndGamePanelTest, TheScoreButtonSitsOnItsLandscapeHolderOnlyInLandscape) {
    const bool landscape = device.ScreenWidth > device.ScreenHeight;
    auto& panel = *parts.EndGame;
    auto& button = *panel.ScoreButton->Owner().GetComponent<Engine::Ui::RectTransform>();
    auto& holder = *panel.ExternalScoreButtonLandscape.Get();
    const auto before = button.CanvasCorners();
    panel.Show();
    Wait(Hearts::UiEndGamePanel::ScoreButtonFitDelay + 2 * FrameTime);
    EXPECT_EQ(OnHolder(button, holder), landscape) << "just fitted";
    Wait(panel.AppearTime + 0.5);
    EXPECT_EQ(OnHolder(button, holder), landscape) << "after the slide";
    if (!landscape) {
        const auto after = button.CanvasCorners();
        EXPECT_NEAR(after[0].x, before[0].x, 1) << "the board's own place once it is back at rest";
        EXPECT_NEAR(after[0].y, before[0].y, 1);
    }
    // It still opens the score history from there.
    Press(*panel.ScoreButton.Get());
    EXPECT_TRUE(parts.Score->Animation->Content->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Devices, EndGamePanelTest, ::testing::Values("phone", "tablet"));

}  // namespace
