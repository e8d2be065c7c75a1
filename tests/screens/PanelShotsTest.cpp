/*
 * Walks one game through its panels and takes a named picture at each stop, once per device. A
 * single routine does the walk and the tests differ in the device and the name prefix. The stops
 * depend on each other: the pass, the round's end and the game's end follow in one running scene,
 * so a failed wait ends the walk there.
 */
#include "CrossPromoPanelsFixture.h"
#include "PanelsFixture.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/panels/UiQuitPanel.h"
#include "screens/panels/UiScorePanel.h"

namespace {

// Pictures of each panel over the table, each compared with its reference; every close leaves the table
// running.
class PanelShotsTest : public PanelsFixture {
protected:
    void ShootEach(const std::string& kind) {
        OpenPanels();
        Settle();
        Shot(kind + "-table");
        parts.NewGame->Show();
        Wait(1);
        Shot(kind + "-new-game");
        // The next panel is shown without a wait, so one panel's closing overlaps the other's
        // opening.
        parts.NewGame->Hide();
        parts.Quit->Show();
        Wait(1);
        Shot(kind + "-quit");
        parts.Quit->Hide();
        parts.Score->Show();
        Wait(1);
        Shot(kind + "-score");
        parts.Score->Hide();
        Wait(1);
        // A panel that left its pause or its banner ban behind would be caught here, before play
        // goes on.
        EXPECT_FALSE(Paused());
        EXPECT_EQ(Bans(), 0u);
        for (int i = 0; i < 3; ++i) Tap(PixelOf(South().Hand()[static_cast<size_t>(i)])), Settle();
        Frame(FrameTime);
        Shot(kind + "-pass");
        // The round's end alone is not enough: the panel's content must be active too, so the half
        // second that follows falls within its entrance.
        ASSERT_TRUE(PlayUntil([&] { return Game().RoundFinished() && parts.EndRound->Animation->Content->ActiveSelf(); }));
        Wait(0.5);
        Shot(kind + "-round-end-entering");
        ASSERT_TRUE(PlayUntil([&] { return Pressable(parts.EndRound->Continue.Get()); }, 300));
        Shot(kind + "-round-end");
        Press(*parts.EndRound->Continue.Get());
        Wait(3);
        // With the maker's games: the strip opens a second after the panel, then the mini store over it.
        using namespace Tarrow::Modules::CrossPromotion;
        // The games are promoted this late so that the strip has something to show at the game's
        // end. The 0.9 s picture comes just before the strip opens, the next one at 3.5 s.
        CrossPromo::CreateInstance()->Initialize(std::make_shared<PromotedGames>(8),
                                                 std::make_shared<SortingProviders::AsIsSortingProvider>());
        parts.EndGame->Show();
        Wait(0.9);
        Shot(kind + "-game-end");
        Wait(2.6);
        ASSERT_TRUE(parts.MoreGames.Panel->IsOpen());
        Shot(kind + "-game-end-more-games");
        parts.MiniStore.Panel->Open(nullptr, true);
        Wait(2.5);
        Shot(kind + "-mini-store");
    }
};

TEST_F(PanelShotsTest, Phone) {
    ShootEach("phone");
}

TEST_F(PanelShotsTest, Tablet) {
    // The profile is replaced before ShootEach opens the scene, so the scene is built for the
    // tablet from the start.
    device = Platform::DeviceProfile::Load(std::string(HEARTS_ASSETS_DIR) + "/devices", "tablet");
    ShootEach("tablet");
}

}  // namespace
