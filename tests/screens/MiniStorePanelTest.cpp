// The mini store as the scene builds it: its layouts on phones and tablets, its openings and closings with
// their ad ban and reports, its icons' presses, and what it does with a missing template or picture.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "AdBans.h"
#include "CrossPromoPanelsFixture.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelInitializer.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelLayout.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"

namespace {

using namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore;

class MiniStorePanelTest : public CrossPromoPanelsFixture {
protected:
    // Call UseDevice first, as the panel is built and laid out for the current device. The games
    // are promoted before the store is built, and the three seconds, sixty frames of 0.05, let the
    // opening come to rest before a test measures it.
    Hearts::CrossPromoPanelsArt::MiniStore Open(int games, bool expand = false) {
        Promote(std::make_shared<PromotedGames>(games));
        auto store = BuildMiniStore();
        // Animations, factory and layout each keep their own copy of this flag, so all three are
        // set together, and before the first frame runs.
        store.Animations->useExpandMethod = store.Factory->useExpandMethod = store.Layout->useExpandMethod = expand;
        Frame();
        store.Panel->Open(nullptr, true);
        Run(3);
        return store;
    }
    static std::vector<UiMiniStoreAppIconButton*> Icons(const Hearts::CrossPromoPanelsArt::MiniStore& store) {
        std::vector<UiMiniStoreAppIconButton*> icons;
        for (const auto& icon : store.Factory->Buttons()) icons.push_back(icon.Get());
        return icons;
    }
    // The rows the icons lie in, by their centres on screen, among icons drawn at full scale.
    static size_t Rows(const Hearts::CrossPromoPanelsArt::MiniStore& store, size_t* shown = nullptr) {
        // Centres are rounded to whole units, so small float differences within a row do not count
        // as a second row.
        std::set<int> rows;
        size_t count = 0;
        for (auto* icon : Icons(store)) {
            auto& rect = RectOf(*icon);
            // Icons waiting behind the expand arrow are scaled to zero; they count neither as a
            // row nor as shown.
            if (rect.LocalScale().x < 0.99f) continue;
            const auto corners = rect.CanvasCorners();
            rows.insert(static_cast<int>(std::lround((corners[0].y + corners[1].y) / 2)));
            ++count;
        }
        if (shown) *shown = count;
        return rows.size();
    }
};

// One screen and what is expected on it. The table fills the fields by position, so their order
// matters. `icons` counts the buttons made and `shown` those at full scale: twelve games with
// expand make 12 but show 9. A `safeWidth` of 0 means no notch.
struct LayoutCase {
    const char* name;
    int w, h, safeWidth;
    float density;
    int games;
    bool expand;
    size_t icons, rows, shown;
    bool scrolling;
    Engine::Ui::Vec2 panel;  // the sized container
    float cell;              // the cell's height
};

// Phones are 2.625 px/dp (the smaller side under 600 dp), the tablet 2 px/dp.
const LayoutCase kLayouts[] = {
    // 19.5:9 portrait: 25% of the height, 10% margins; cells of (H - 3 x 5%) / 2.
    {"portrait 19.5:9, eight games", 1080, 2340, 0, 2.625f, 8, false, 6, 2, 6, false, {864, 585}, 248.625f},
    // Nearer 16:9: the panel is a quarter taller.
    {"portrait 16:9", 1080, 1920, 0, 2.625f, 8, false, 6, 2, 6, false, {864, 600}, 255},
    {"landscape phone with a notch", 2340, 1080, 2244, 2.625f, 8, false, 8, 1, 8, false, {1872, 270}, 202.5f},
    {"landscape phone without a notch", 2340, 1080, 0, 2.625f, 8, false, 8, 1, 8, false, {2106, 270}, 202.5f},
    {"landscape tablet", 2560, 1600, 0, 2.0f, 8, false, 8, 1, 8, false, {2304, 320}, 240},
    {"landscape, one game", 2340, 1080, 0, 2.625f, 1, false, 1, 1, 1, false, {2106, 270}, 202.5f},
    {"landscape, twelve games scroll", 2340, 1080, 0, 2.625f, 12, false, 12, 1, 12, true, {2106, 270}, 162},
    {"landscape, twelve games with expand", 2340, 1080, 0, 2.625f, 12, true, 12, 1, 9, false, {2106, 270}, 162},
};

// Each case gets a new world and then its device, both before the store is built, so no layout is
// left over from the case before.
TEST_F(MiniStorePanelTest, LaysOutEachScreenAsItsCaseSays) {
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(c.name);
        NewWorld();
        UseDevice(c.w, c.h, c.safeWidth, c.density);
        auto store = Open(c.games, c.expand);
        // Portrait makes only six buttons for eight games. This is an assertion that stops the
        // test, since the checks below take the front icon.
        ASSERT_EQ(Icons(store).size(), c.icons);
        auto& layout = *store.Layout;
        EXPECT_EQ(layout.contentLandscape->Owner().ActiveSelf(), c.scrolling);
        EXPECT_EQ(layout.container->Owner().ActiveSelf(), !c.scrolling);
        // Two containers take turns: the scrolling one for a long landscape row, the plain one
        // otherwise. The sizes are measured on whichever is active.
        const auto& sized = c.scrolling ? RectOf(*layout.contentLandscape.Get()) : *layout.content.Get();
        // In the table a 2340 x 1080 phone gets a panel 2106 wide, 90% of the screen, but 1872,
        // 80%, with a notch. Both are 270 high, a quarter of 1080.
        EXPECT_NEAR(sized.SizeDelta().x, c.panel.x, 0.01f);
        EXPECT_NEAR(sized.SizeDelta().y, c.panel.y, 0.01f);
        // A landscape phone's cell is 75% of the panel's height, 202.5 of 270, but with twelve
        // games 60%, 162.
        EXPECT_NEAR(RectOf(*Icons(store).front()).Height(), c.cell, 0.01f);
        size_t shown = 0;
        EXPECT_EQ(Rows(store, &shown), c.rows);
        EXPECT_EQ(shown, c.shown);
        // Every icon lies inside the screen's width and, but for a scrolling row, inside the panel.
        for (auto* icon : Icons(store)) {
            if (RectOf(*icon).LocalScale().x < 0.99f) continue;
            const auto corners = RectOf(*icon).CanvasCorners();
            const auto panel = sized.CanvasCorners();
            // A scrolling row may run past the panel's sides, so only its lower edge is checked.
            if (!c.scrolling) {
                EXPECT_GE(corners[0].x, panel[0].x - 0.5f);
                EXPECT_LE(corners[2].x, panel[2].x + 0.5f);
            }
            EXPECT_GE(corners[0].y, panel[0].y - 0.5f);
        }
        if (c.games == 1) {
            const auto corners = RectOf(*Icons(store).front()).CanvasCorners();
            EXPECT_NEAR((corners[0].x + corners[2].x) / 2, c.w / 2.0f, 1) << "a lone game sits in the middle";
        }
        if (c.scrolling) {
            // The row opens at its start, with the first games in view.
            EXPECT_FLOAT_EQ(layout.contentLandscape->HorizontalNormalizedPosition(), 0);
        }
        EXPECT_EQ(layout.expandArrow->ActiveSelf(), c.expand);
    }
}

TEST_F(MiniStorePanelTest, PortraitKeepsSixGamesAndSpacesTheGridByItsPaddings) {
    UseDevice(1080, 2340);
    auto store = Open(8);
    const auto& grid = *store.Layout->gridLayoutGroup.Get();
    // Paddings are whole pixels: 5% of 585 is 29.25, so 29, the top then 80% of it.
    EXPECT_FLOAT_EQ(grid.GetPadding().top, 23);
    // No bottom padding: the top takes 80% of 29, which is 23.2 and so 23 in whole pixels, while
    // the gap between rows keeps the full 29.
    EXPECT_FLOAT_EQ(grid.GetPadding().bottom, 0);
    EXPECT_FLOAT_EQ(grid.GetPadding().left, 25);
    EXPECT_FLOAT_EQ(grid.Spacing().y, 29);
    const float width = 0.86315787f * 248.625f;
    // Three columns leave two gaps. A cell is about 214.6 wide, so 864 less 50 of padding and
    // 643.8 of cells leaves 170.2, or about 85.1 a gap.
    EXPECT_NEAR(grid.Spacing().x, (864 - 2 * 25 - 3 * width) / 2, 0.01f);
    EXPECT_NEAR(store.Layout->tapToClose->SizeDelta().y, 0.3f * 585, 0.01f);
    // Picture and name share the cell's height three to one, about 186.5 and 62.2, which together
    // make up 248.625.
    EXPECT_NEAR(Icons(store).front()->LEIcon->PreferredSize(1), 0.75f * 248.625f, 0.01f);
    EXPECT_NEAR(Icons(store).front()->LEText->PreferredSize(1), 0.25f * 248.625f, 0.01f);
}

// Nine of the twelve games fit in the first row, so indexes 9 to 11 are the ones that the arrow
// hides and reveals.
TEST_F(MiniStorePanelTest, ExpandingDoublesThePanelAndPopsInTheSecondRow) {
    UseDevice(2340, 1080);
    auto store = Open(12, true);
    auto icons = Icons(store);
    EXPECT_FLOAT_EQ(RectOf(*icons[9]).LocalScale().x, 0) << "behind the arrow";
    store.Layout->ExpandLandscape();
    EXPECT_FALSE(store.Layout->expandArrow->ActiveSelf());
    EXPECT_TRUE(store.Layout->shrinkArrow->ActiveSelf());
    Run(0.3);
    // The height has reached 540, twice 270, within 0.3 seconds; the icons get a further second to
    // finish growing.
    EXPECT_NEAR(store.Layout->content->SizeDelta().y, 540, 0.01f);
    Run(1);
    for (size_t i = 9; i < icons.size(); ++i) EXPECT_FLOAT_EQ(RectOf(*icons[i]).LocalScale().x, 1);
    size_t shown = 0;
    EXPECT_EQ(Rows(store, &shown), 2u);
    EXPECT_EQ(shown, 12u);
    store.Layout->ShrinkLandscape();
    // No frame has run since the call, so shrinking hides the second row at once, while the
    // panel's height is given time to come back.
    EXPECT_FLOAT_EQ(RectOf(*icons[11]).LocalScale().x, 0);
    Run(0.3);
    EXPECT_NEAR(store.Layout->content->SizeDelta().y, 270, 0.01f);
}

TEST_F(MiniStorePanelTest, OpeningAndClosingAreIdempotentWithOneBanAndOneReportEach) {
    StartAnalytics();
    Tarrow::Modules::Advertisement::Ads::CreateInstance();
    UseDevice(1080, 2340);
    Promote(std::make_shared<PromotedGames>(3));
    auto store = BuildMiniStore();
    Frame();
    auto& panel = *store.Panel;
    panel.Open(nullptr, true);
    // The second call finds the panel open and must add nothing: the ban counts stay at one, and
    // the list of events below holds a single report for this opening.
    panel.Open(nullptr, true);
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_EQ(AdBanCount(Tarrow::QVAdType::Banner), 1u);
    EXPECT_EQ(AdBanCount(Tarrow::QVAdType::MediumRect), 1u);
    EXPECT_TRUE(panel.GetComponent<Engine::Ui::Canvas>()->RaycasterEnabled());
    Run(1);
    panel.Close(true);
    panel.Close(true);
    EXPECT_FALSE(panel.IsOpened());
    EXPECT_EQ(AdBanCount(Tarrow::QVAdType::Banner), 0u);
    EXPECT_EQ(AdBanCount(Tarrow::QVAdType::MediumRect), 0u);
    // A closed panel must stop taking touches, or its canvas would catch presses meant for what
    // lies beneath.
    EXPECT_FALSE(panel.GetComponent<Engine::Ui::Canvas>()->RaycasterEnabled());
    EXPECT_FALSE(store.Animations->background->ActiveSelf());

    // Opened from a place, a game pressed: no "no action" at the close.
    class Place final : public Tarrow::Modules::Analytics::Interfaces::ICrossPromoLocationDefiner {
    public:
        // This name becomes `opened_from` in the report; an opening with no place, as above, is
        // reported as "internal".
        std::string LocationName() const override { return "settings"; }
    } settings;
    panel.Open(&settings, true);
    Run(1);
    // Index 1 is the second game, com.tarrow.game2. The press counts as an action, so this
    // opening's close reports nothing more.
    Icons(store)[1]->Press();
    panel.Close(true);
    const auto events = FirebaseEvents();
    std::vector<std::string> shows;
    // The prefix takes in both the show and the "no action" events but not the icon impressions,
    // which begin with qv_cp_store_app. The comparison then fixes their order as well.
    std::copy_if(events.begin(), events.end(), std::back_inserter(shows),
                 [](const std::string& e) { return e.rfind("qv_cp_store_show", 0) == 0; });
    EXPECT_EQ(shows, (std::vector<std::string>{"qv_cp_store_show opened_from=internal",
                                               "qv_cp_store_show_no_action opened_from=internal",
                                               "qv_cp_store_show opened_from=settings"}));
    EXPECT_EQ(Rendered("appsflyer", "attributeAndOpenStore"),
              std::vector<std::string>{"com.tarrow.game2 com.tarrow.hearts-store opened_from MiniStorePanelIcons"});
    // Two openings, two impressions of game 1; the repeated Open call added none.
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         "qv_cp_store_app_impression appID=com.tarrow.game1 opened_from=MiniStorePanelIcons"),
              2)
        << "one impression an opening";
}

TEST_F(MiniStorePanelTest, AnInstalledGameLaunchesAndIsNotSentToTheStore) {
    StartAnalytics();
    // Only game 2 is on the device, so its neighbour, game 1, shows the ordinary way to the store.
    UseDevice(1080, 2340, 0, 2.625f, {"com.tarrow.game2"});
    Promote(std::make_shared<PromotedGames>(3));
    auto store = BuildMiniStore();
    Frame();
    store.Panel->Open(nullptr, true);
    auto icons = Icons(store);
    EXPECT_EQ(icons[0]->OpenMethod(), ClickOperationType::ExternalStore);
    ASSERT_EQ(icons[1]->OpenMethod(), ClickOperationType::RunApp);
    icons[1]->Press();
    // The launch has to reach the package manager exactly once, with the game's own package name.
    EXPECT_EQ(BridgeCalls("launchApp"), std::vector<std::string>{"com.tarrow.game2"});
    EXPECT_TRUE(Rendered("appsflyer", "attributeAndOpenStore").empty());
}

TEST_F(MiniStorePanelTest, AMissingTemplateLogsAndShowsNoIconsAndAMissingPictureKeepsThePlainTile) {
    UseDevice(1080, 2340);
    // The second argument counts from 1, so the game without a picture is icons[1] below.
    Promote(std::make_shared<PromotedGames>(3, 2));
    auto store = BuildMiniStore();
    Frame();
    store.Panel->Open(nullptr, true);
    auto icons = Icons(store);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->icon->GetSprite()->Texture, "CrossPromo/spades");
    EXPECT_FALSE(icons[1]->icon->GetSprite().has_value()) << "the template's plain tile";
    EXPECT_EQ(icons[1]->appName->GetText(), "Game 2");
    // The first store and the pointers in `icons` end with the old world and must not be used from
    // here on.
    NewWorld();
    Promote(std::make_shared<PromotedGames>(3));
    auto bare = BuildMiniStore();
    // Taken away before the first frame, because by the end of that frame the initializer is done
    // and the factory has already tried to make its buttons.
    bare.Factory->templateIconButton = nullptr;
    Frame();
    EXPECT_TRUE(bare.Initializer->IsInitialized());
    EXPECT_TRUE(bare.Factory->Buttons().empty());
    const auto errors = log_.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Tarrow.Modules.CrossPromotion.Ui.MoreGamesMiniStore.UiMiniStoreIconsPanelFactory: "
                        "Invalid Template Object"),
              errors.end());
    // Opening must still work with an empty list of buttons.
    bare.Panel->Open(nullptr, true);
    EXPECT_TRUE(bare.Panel->IsOpened()) << "the frame and background without icons";
}

}  // namespace
