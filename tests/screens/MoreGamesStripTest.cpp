// The more-games strip as the scene builds it: its icons' widths and font sizes, its pop-in from the last
// icon to the first with the row scrolling back to its start (held while a finger is down), and what its
// icons do when pressed.
#include <vector>

#include "CrossPromoPanelsFixture.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelFactory.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelInitializer.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"

namespace {

using namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel;

// The screen is fixed at 1080 x 1920 before a strip is built, so the widths, sizes and times
// expected below rest on known dimensions.
class MoreGamesStripTest : public CrossPromoPanelsFixture {
protected:
    MoreGamesStripTest() { UseDevice(1080, 1920); }
    // The promoted games are registered before the strip is built, and one frame runs after it, so
    // callers can read the icons' layout straight away. The canvas height is separate from the
    // device height, which lets a test scale the fonts alone.
    Hearts::CrossPromoPanelsArt::Strip Build(int games, float canvasHeight = 1920) {
        Promote(std::make_shared<PromotedGames>(games));
        auto strip = BuildStrip(canvasHeight);
        Frame();
        return strip;
    }
    // Gives borrowed pointers in the factory's button order, so index 0 is the first game. They
    // belong to the strip's world and must not be used after NewWorld().
    static std::vector<UiMoreGamesAppIconButton*> Icons(const Hearts::CrossPromoPanelsArt::Strip& strip) {
        std::vector<UiMoreGamesAppIconButton*> icons;
        for (const auto& icon : strip.Factory->Buttons()) icons.push_back(icon.Get());
        return icons;
    }
};

TEST_F(MoreGamesStripTest, IconWidthsShareTheRowUpToFourAndScrollFromFive) {
    // The strip's scroll view is 960 x 300.
    const struct {
        // Three and four icons divide the row evenly: 960 / 3 = 320 and 960 / 4 = 240. Two would
        // get 480 that way but stay at 330. Six get 960 / 4.5 = 213.33, so four and a half icons
        // fit in view and the rest are reached by scrolling.
        int games;
        float width;
    } cases[] = {{2, 330}, {3, 320}, {4, 240}, {6, 960 / 4.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games);
        auto strip = Build(c.games);
        const auto icons = Icons(strip);
        ASSERT_EQ(icons.size(), static_cast<size_t>(c.games));
        for (auto* icon : icons) EXPECT_NEAR(RectOf(*icon).Width(), c.width, 0.01f);
        // The next case builds its strip in a fresh world, without the icons of this one.
        NewWorld();
    }
}

TEST_F(MoreGamesStripTest, FontSizesFollowTheCanvasHeight) {
    // The first height gives a factor of 1 and the second a factor of 2. At 2 the name's auto size
    // runs from 20 to 52, its box is 52 * 1.5 = 78 high, and the icon picture starts 78 * 0.8 =
    // 62.4 above the bottom.
    for (float height : {1386.0f, 2772.0f}) {
        SCOPED_TRACE(height);
        auto strip = Build(3, height);
        const float factor = height / 1386;
        auto& name = *Icons(strip).front()->appName.Get();
        EXPECT_NEAR(name.MinAutoSize(), 10 * factor, 0.01f);
        EXPECT_NEAR(name.MaxAutoSize(), 26 * factor, 0.01f);
        EXPECT_NEAR(RectOf(name).SizeDelta().y, 26 * 1.5f * factor, 0.01f);
        EXPECT_NEAR(Icons(strip).front()->GameIconParent->OffsetMin().y, 26 * 1.5f * factor * 0.8f, 0.01f);
        NewWorld();
    }
}

TEST_F(MoreGamesStripTest, IconsPopInFromTheLastWhileTheRowScrollsBackAndAFingerHoldsIt) {
    auto strip = Build(5);
    const auto icons = Icons(strip);
    auto& bar = *strip.Animations->hScroll.Get();
    constexpr double step = 0.05;
    strip.Panel->Open(true);
    double t = 0;
    // Takes a time counted from the opening, not a duration, because t carries over between calls.
    // The small tolerance keeps the rounding of many added 0.05 steps from running one frame too
    // many.
    auto until = [&](double end) {
        while (t < end - 1e-9) {
            Frame(step);
            t += step;
        }
    };
    auto scale = [&](int icon) { return RectOf(*icons[icon]).LocalScale().x; };
    // Checked just before the 0.4 s mark: no icon has popped in yet, and the bar still stands at
    // 1, the far end where the last icon is.
    until(0.35);
    EXPECT_FLOAT_EQ(scale(4), 0);
    EXPECT_FLOAT_EQ(bar.HorizontalNormalizedPosition(), 1) << "held at the end";
    until(0.5);
    EXPECT_GT(scale(4), 0) << "icon five after 0.4 s";
    EXPECT_FLOAT_EQ(scale(0), 0);
    // Taken about 0.1 s into the scroll, this is the position the finger has to freeze, so it must
    // already be below 1 for the check to mean anything.
    const float moving = bar.HorizontalNormalizedPosition();
    EXPECT_LT(moving, 1);
    // A finger down: the bar stays where it is.
    auto& events = *Engine::Ui::EventSystem::Find(World());
    // The finger stays down from 0.5 s to 0.8 s. The position is compared exactly, so even a
    // slight drift during the hold fails.
    events.PointerPressed({1, 1});
    until(0.8);
    EXPECT_FLOAT_EQ(bar.HorizontalNormalizedPosition(), moving);
    events.PointerReleased({1, 1});
    // The hold delays the scroll but not the icons: icon one still appears after 1.0 s, not 0.3 s
    // later.
    until(0.95);
    EXPECT_FLOAT_EQ(scale(0), 0);
    until(1.1);
    EXPECT_GT(scale(0), 0) << "icon one after 1.0 s";
    EXPECT_LT(bar.HorizontalNormalizedPosition(), moving);
    // 0.4 s held, 0.75 s moving, 0.3 s held by the finger: at the start by 1.45 s.
    until(1.35);
    // At 1.35 s the row has had 0.65 s of its 0.75 s of movement, which at an even pace would
    // leave about 0.13 to go. A hold that did not delay the scroll would have ended it by 1.15 s.
    EXPECT_GT(bar.HorizontalNormalizedPosition(), 0.05f);
    until(1.55);
    EXPECT_LT(bar.HorizontalNormalizedPosition(), 0.1f);
    until(3);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(scale(i), 1);
    // Restarting the pop-in would put icon one back to scale 0, so a scale of 1 right after the
    // call shows the animation was left alone.
    strip.Panel->Open(true);
    EXPECT_FLOAT_EQ(scale(0), 1) << "a second open changes nothing";
}

TEST_F(MoreGamesStripTest, PressesFollowTheOperationAndInstalledGamesAlwaysLaunch) {
    StartAnalytics();
    // The first game is listed as installed on the device. That is why its icon gets RunApp while
    // its neighbour keeps the default operation.
    UseDevice(1080, 1920, 0, 2.625f, {"com.tarrow.game1"});
    auto strip = Build(3);
    const auto icons = Icons(strip);
    EXPECT_EQ(icons[0]->clickOperationType, ClickOperationType::RunApp);
    EXPECT_EQ(icons[1]->clickOperationType, ClickOperationType::ExternalStore) << "the scene's default";
    strip.Panel->Open(true);
    icons[0]->Press();
    icons[1]->Press();
    // The operation is changed after the icon was built, and the mini store is created before the
    // press so that there is a store for it to open.
    icons[2]->SetOpenMethod(ClickOperationType::MiniStore);
    auto store = BuildMiniStore();
    Frame();
    icons[2]->Press();
    EXPECT_EQ(BridgeCalls("launchApp"), std::vector<std::string>{"com.tarrow.game1"});
    EXPECT_EQ(Rendered("appsflyer", "attributeAndOpenStore"),
              std::vector<std::string>{"com.tarrow.game2 com.tarrow.hearts-more-games-panel-icons"});
    EXPECT_TRUE(store.Panel->IsOpened());
    const auto events = FirebaseEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "qv_cp_store_show opened_from=MoreGamesPanelIcons"), events.end());
    const std::string click = "qv_cp_click appID=com.tarrow.game3 media=com.tarrow.hearts-more-games-panel-icons";
    // Finding the text at position 0 is a prefix test, so parameters after the media name do not
    // matter. The count of exactly 1 also rules out a doubled click event.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(click, 0) == 0; }), 1);
    // Three icons give three impressions, and the presses and the mini store's opening add none.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("qv_cp_impression", 0) == 0; }),
              3)
        << "every icon at the opening";
    // This is the installed game's icon, so a press that ignored the operation would launch it
    // again and make the count 2.
    icons[0]->SetOpenMethod(ClickOperationType{});
    icons[0]->Press();
    EXPECT_EQ(BridgeCalls("launchApp").size(), 1u) << "an operation of 0 does nothing";
}

}  // namespace
