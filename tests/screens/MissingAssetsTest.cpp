/*
 * Puts missing pictures and a missing sound before the real panels and counts the errors logged.
 * The fixture captures the log for its whole life; ErrorsNaming gathers the captured errors, and
 * Draw with PixelAt shows what reached the screen. One test swaps in pictures that do not exist
 * and compares pixels from before and after, the other plays from a sound folder with one effect
 * left out.
 */
#include <filesystem>
#include <string>

#include "PanelsFixture.h"
#include "SoundLog.h"
#include "engine/Ui/Image.h"
#include "platform/LogSink.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/panels/UiPlayerBadge.h"
#include "screens/panels/UiScorePanel.h"

namespace {

// A picture or sound that the build's assets lack: one logged error each, then a plain tile or silence,
// frame after frame and play after play.
class MissingAssetsTest : public PanelsFixture {
protected:
    MissingAssetsTest() {
        auto& logs = Platform::LogSink::Instance();
        // The log sink is shared by the whole process, so its setting is kept and put back in the
        // destructor.
        wasEnabled = logs.IsEnabled();
        logs.SetEnabled(true);
        logs.StartCapture();
    }
    ~MissingAssetsTest() override {
        auto& logs = Platform::LogSink::Instance();
        logs.StopCapture();
        logs.SetEnabled(wasEnabled);
    }
    int ErrorsNaming(const std::string& name) {
        // Captured entries are moved into `errors`, which lasts for the test, so a later call for
        // another name still sees what an earlier one took.
        for (const auto& entry : Platform::LogSink::Instance().TakeCaptured())
            if (entry.Level == Platform::LogLevel::Error) errors.push_back(entry.Message);
        int count = 0;
        for (const std::string& message : errors) count += message.find(name) != std::string::npos ? 1 : 0;
        return count;
    }
    void Draw() {
        drawing = true;
        Frame(FrameTime);
        drawing = false;
    }
    Engine::Color PixelAt(const Engine::Ui::RectTransform& rect) {
        const auto at = UiPixel(rect);
        return Target().PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    bool wasEnabled = true;
    std::vector<std::string> errors;
};

TEST_F(MissingAssetsTest, AMissingPictureOnAPanelOrAPlateLogsOnceAndDrawsAPlainTile) {
    OpenPanels();
    Settle();
    auto& score = *parts.Score;
    score.Show();
    Wait(1);
    auto& seat = *score.Rows[0].SeatIcon->Rect();
    auto& plate = *parts.Badges[0]->Background.Get();
    Draw();
    // The colours before the swap are the measure: a missing picture must leave the same pixels.
    const Engine::Color seatPlain = PixelAt(seat), platePlain = PixelAt(plate);

    const Engine::Ui::Sprite seatPicture{"Panels/NoSuchSeat", {0, 0, 64, 64}};
    score.SouthSeatIcon = score.WestSeatIcon = score.NorthSeatIcon = score.EastSeatIcon = seatPicture;
    plate.Owner().GetComponent<Engine::Ui::Image>()->SetSprite(
        Engine::Ui::Sprite{"Panels/NoSuchPlate", {0, 0, 300, 76}});
    // Three frames, since a failed load tried again at each draw would log again.
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(ErrorsNaming("Panels/NoSuchSeat"), 1) << "four rows, three frames, one line";
    EXPECT_EQ(ErrorsNaming("Panels/NoSuchPlate"), 1);
    EXPECT_EQ(PixelAt(seat), seatPlain);
    EXPECT_EQ(PixelAt(plate), platePlain);
    score.Hide();
}

TEST_F(MissingAssetsTest, AMissingSoundLogsOnceAndItsPlaysStaySilent) {
    const std::string folder = root_ / "Sounds";
    std::filesystem::create_directories(folder);
    for (const auto& file : std::filesystem::directory_iterator(HEARTS_SOUND_DIR))
        if (file.path().stem() != "ShowPassPanel")
            std::filesystem::copy_file(file.path(), std::filesystem::path(folder) / file.path().filename());
    // Made before the panels open, so that their first sounds already come from the incomplete
    // folder.
    SoundLog sounds(World(), folder);
    OpenPanels();
    Settle();
    ASSERT_TRUE(Game().PassStep());
    EXPECT_TRUE(parts.Pass->IsVisible());
    parts.Pass->Hide();
    parts.Pass->Show();  // a second showing plays it again
    Settle();
    EXPECT_EQ(ErrorsNaming("ShowPassPanel"), 1);
    // Reads the list that the ErrorsNaming call above has just filled, so it has to come after it.
    EXPECT_EQ(errors.size(), 1u) << "nothing else is missing";
    const auto played = sounds.Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "ShowPassPanel"), 0);
    EXPECT_GT(std::count(played.begin(), played.end(), "CardMove"), 0) << "the other effects still play";
}

}  // namespace
