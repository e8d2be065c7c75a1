// "Game Hearts" over the rendered table: flipping the opponents' hands, fifty extra hearts, the two
// overlays started by hand, the animation speed, undo items and the settings text.
#include <gtest/gtest.h>

#include <memory>

#include "RenderedTableFixture.h"
#include "Tarrow/DebugMenu/DebugMenuOverlay.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/DebugMenuSystemInitializer.h"
#include "debug/GameDebugMenu.h"
#include "game/Animation/GameAnim.h"
#include "game/Animation/UiTableAnimShootTheMoon.h"
#include "game/View/HandView.h"
#include "game/View/TableLook.h"
#include "game/session/DebugFlipCards.h"
#include "game/session/DebugFlipCardsHandler.h"

namespace {

using Hearts::GameDebugMenu;
using HeartsLogic::PlayerSeatType;
using Tarrow::DebugMenu::Controls::ButtonControl;
using Tarrow::DebugMenu::Controls::TextControl;

// Adds a debug menu to the rendered table. The tests press the page's buttons and then read the
// effect from the game, the scene or the settings, so they cover the path from button to table.
class GameDebugMenuTest : public RenderedTableFixture {
protected:
    GameDebugMenuTest() {
        menuAssets = std::make_shared<Engine::AssetStore>(HEARTS_BUILD_ASSETS_DIR);
        // The menu's overlay has to be registered in the asset store before a test creates the
        // menu from it.
        Tarrow::DebugMenu::DebugMenuOverlay::Register(*menuAssets, font.get());
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(menuAssets);
        Tarrow::DebugMenu::DebugMenuRemoteConfig::Initialize(false);
    }
    ~GameDebugMenuTest() override {
        // The flip switch and the time scale are static, so a test that leaves them changed would
        // alter the next one.
        Hearts::DebugFlipCards::SetFlipped(false);
        Hearts::GameAnim::TimeScale = 1;
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::DebugMenu::DebugMenuRemoteConfig>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::IDebugDeviceGate>::SetInstance(nullptr);
    }

    // Creates the menu on first use and reuses it afterwards, so a test can call this again after
    // HidePage to get a new showing. The page is found by pointer because its tab index depends on
    // the pages the menu already has.
    GameDebugMenu& ShowPage() {
        if (!Tarrow::DebugMenu::DebugMenuSystem::Instance()) {
            Tarrow::Modules::DebugMenuSystem::DebugMenuSystemInitializer::CreateMenu(World());
            Frame(FrameTime);
        }
        auto& menu = *Tarrow::DebugMenu::DebugMenuSystem::Instance();
        auto* page = menu.CreatePage<GameDebugMenu>();
        for (size_t i = 0; i < menu.Pages().size(); ++i)
            if (menu.Pages()[i].Get() == page) menu.OnTabSelected(static_cast<int>(i));
        if (!menu.IsOpened()) menu.Content->SetActive(true);
        Frame(FrameTime);
        return *page;
    }
    // Moves to the "Info" tab, which hides the game page but leaves the menu open. It needs a
    // menu, so ShowPage must have run before it.
    void HidePage() {
        auto& menu = *Tarrow::DebugMenu::DebugMenuSystem::Instance();
        for (size_t i = 0; i < menu.Pages().size(); ++i)
            if (menu.Pages()[i]->GetPageTitle() == "Info") menu.OnTabSelected(static_cast<int>(i));
        Frame(FrameTime);
    }
    // Throws with the label in the message when no row matches, so that a renamed button fails by
    // name and not through a null pointer.
    static ButtonControl& Button(const GameDebugMenu& page, const std::string& label) {
        for (const auto& row : page.Rows())
            if (auto* button = dynamic_cast<ButtonControl*>(row.Get()); button && button->LabelText->GetText() == label)
                return *button;
        throw std::runtime_error("no button " + label);
    }
    // The seat's enum value is the index into the scene's hands; the adjuster sits on the same
    // object as the hand's layout.
    UiToolkit::AdjusterSwitchSpriteLayout& Adjuster(PlayerSeatType seat) {
        return *scene.Hands[static_cast<int>(seat)]->Layout->Owner().GetComponent<UiToolkit::AdjusterSwitchSpriteLayout>();
    }
    // Compares sprite names, so it tells which side is drawn whatever IsHidden says.
    bool ShowsFace(HeartsLogic::Card card) { return ViewOf(card).Renderer->GetSprite()->Name() == ViewOf(card).front->Name(); }
    // Both conditions are needed: the game may have nothing to do while cards are still gliding.
    bool AtRest() { return !Busy() && Hearts::TableTweens::Get()->Count() == 0; }

    std::shared_ptr<Engine::AssetStore> menuAssets;
};

TEST_F(GameDebugMenuTest, TheRowsAreBuiltOnceAndTheSettingsTextIsTakenAtEachShowing) {
    OpenScene();
    auto& page = ShowPage();
    const std::vector<std::string> labels = {"Animation Speed", "Fast Mode", "Normal Mode", "Flip Cards",
                                             "Anim ShootTheMoon 10s", "Anim BreakHeart 10s",
                                             "Add 50 Points to player", "Add 50 Points top enemies",
                                             "Add 2 rewarded Undos", "Add 1 paid Undo", "Settings"};
    ASSERT_EQ(page.Rows().size(), labels.size());
    const std::string before = page.SettingsJson();
    EXPECT_EQ(before, Hearts::Settings::Instance()->GetDataJson());
    // Changes one setting behind the page's back, so the page still holds the old text until it is
    // shown again.
    Hearts::Settings::Instance()->SetIsSound(!Hearts::Settings::Instance()->IsSound());
    HidePage();
    ShowPage();
    EXPECT_EQ(page.Rows().size(), labels.size());
    EXPECT_NE(page.SettingsJson(), before);
    EXPECT_EQ(page.SettingsJson(), Hearts::Settings::Instance()->GetDataJson());

    Button(page, "Add 2 rewarded Undos").Click();
    Button(page, "Add 1 paid Undo").Click();
    // The two buttons feed different items: rewarded undos go to item_undo_free, paid ones to
    // item_undo.
    EXPECT_EQ(inventory->Items["item_undo_free"], 2);
    EXPECT_EQ(inventory->Items["item_undo"], 51);
}

TEST_F(GameDebugMenuTest, FlipCardsTwiceSpreadsTheOpponentsFaceUpAndRestoresThem) {
    OpenScene();
    // Waits for the pass step with nothing moving, so the hands are dealt and no running tween can
    // change a sprite or an offset.
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && AtRest(); }));
    // The defaults are read before the flip, because the second press has to bring back exactly
    // these values.
    const float westDefault = Adjuster(PlayerSeatType::West).InPortrait.Offset;
    const float northDefault = Adjuster(PlayerSeatType::North).InPortrait.Offset;
    const float southDefault = Adjuster(PlayerSeatType::South).InPortrait.Offset;
    const HeartsLogic::Card northCard = Game().Players()[2].Hand()[0];
    ASSERT_FALSE(ShowsFace(northCard));
    auto& page = ShowPage();

    Button(page, "Flip Cards").Click();
    EXPECT_TRUE(Hearts::DebugFlipCards::Flipped());
    EXPECT_FLOAT_EQ(Adjuster(PlayerSeatType::West).InPortrait.Offset, Hearts::TableLook::FlippedWestOffset);
    EXPECT_FLOAT_EQ(Adjuster(PlayerSeatType::North).InLandscape.Offset, Hearts::TableLook::FlippedNorthOffset);
    EXPECT_FLOAT_EQ(Adjuster(PlayerSeatType::East).InPortrait.Offset, Hearts::TableLook::FlippedEastOffset);
    EXPECT_FLOAT_EQ(Adjuster(PlayerSeatType::South).InPortrait.Offset, southDefault) << "not listed";
    // Four frames of half a RotateTime cover two full turns, which leaves the card time to finish
    // turning.
    for (int i = 0; i < 4; ++i) Frame(Hearts::DebugFlipCardsHandler::RotateTime / 2);
    EXPECT_TRUE(ShowsFace(northCard)) << "re-turned within 0.1 s";
    EXPECT_TRUE(ViewOf(northCard).IsHidden) << "still a hidden card";
    // The page and the menu are put away so that the picture shows the bare table.
    HidePage();
    Tarrow::DebugMenu::DebugMenuSystem::Instance()->CloseMenu();
    for (int i = 0; i < 30; ++i) Frame(FrameTime);  // the hands glide to their spread places
    Shot("table-flipped");
    ShowPage();

    Button(page, "Flip Cards").Click();
    EXPECT_FALSE(Hearts::DebugFlipCards::Flipped());
    EXPECT_FLOAT_EQ(Adjuster(PlayerSeatType::West).InPortrait.Offset, westDefault);
    EXPECT_FLOAT_EQ(Adjuster(PlayerSeatType::North).InPortrait.Offset, northDefault);
    for (int i = 0; i < 4; ++i) Frame(Hearts::DebugFlipCardsHandler::RotateTime / 2);
    EXPECT_FALSE(ShowsFace(northCard));
}

TEST_F(GameDebugMenuTest, FiftyHeartsTwiceCountAHundredFromTheNextTrick) {
    OpenScene();
    // One finished trick gives a round in progress, and at rest no pending animation can change
    // the score between the readings below.
    ASSERT_TRUE(PlayUntil([&] { return !Game().PassStep() && Game().GetTable().Tricks().size() >= 1 && AtRest(); }));
    auto& page = ShowPage();
    const int round = Game().Score().GetScoreData(PlayerSeatType::South).Round;
    const int pointCards = South().CollectedPointCardsNum();
    const int tricks = static_cast<int>(Game().GetTable().Tricks().size());
    Button(page, "Add 50 Points to player").Click();
    Button(page, "Add 50 Points to player").Click();
    EXPECT_EQ(South().CollectedPointCardsNum(), pointCards);
    EXPECT_EQ(Game().Score().GetScoreData(PlayerSeatType::South).Round, round) << "not rescored at the press";
    // The added hearts are counted when the next trick is scored, so the game has to play on for
    // one more trick.
    ASSERT_TRUE(PlayUntil([&] { return static_cast<int>(Game().GetTable().Tricks().size()) > tricks && AtRest(); }));
    // At least, not exactly, since that trick may bring South points of its own: a round score of
    // 3 must become 103 or more.
    EXPECT_GE(Game().Score().GetScoreData(PlayerSeatType::South).Round, round + 100);

    // Taken before the press, because West already holds collected cards. The other seats are only
    // checked for the minimum of 50.
    const int westCollected = Game().Players()[1].CollectedCards().Count();
    Button(page, "Add 50 Points top enemies").Click();
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_GE(Game().Players()[seat].CollectedCards().Count(), 50) << seat;
    EXPECT_EQ(Game().Players()[1].CollectedCards().Count(), westCollected + 50);
}

TEST_F(GameDebugMenuTest, TheOverlayStartsTenSecondsLaterAndFastModeOnlyTouchesLaterAnimations) {
    OpenScene();
    auto* moon = World().FindObjectOfType<Hearts::UiTableAnimShootTheMoon>(true);
    ASSERT_NE(moon, nullptr);
    auto& page = ShowPage();
    Button(page, "Anim ShootTheMoon 10s").Click();
    // 99 frames of 0.1 s make 9.9 s, just short of the delay; the 0.2 s frame after them reaches
    // 10.1 s.
    for (int i = 0; i < 99; ++i) Frame(0.1);
    EXPECT_TRUE(moon->IsDone()) << "not before 10 s";
    Frame(0.2);
    ASSERT_FALSE(moon->IsDone()) << "started outside the queue";
    // Kept as the measure for both halves of the test: the running animation must hold this value,
    // and the next one must show it scaled.
    const float normal = moon->CurrentMotionBeginTime();
    Button(page, "Fast Mode").Click();
    EXPECT_FLOAT_EQ(moon->CurrentMotionBeginTime(), normal) << "the running one keeps its times";
    // The first run has to end before the button is pressed again, or the later check could read
    // the old animation.
    ASSERT_TRUE(PlayUntil([&] { return moon->IsDone(); }, 2000));
    Button(page, "Anim ShootTheMoon 10s").Click();
    // 102 frames of 0.1 s make 10.2 s, so the second overlay has started.
    for (int i = 0; i < 102; ++i) Frame(0.1);
    ASSERT_FALSE(moon->IsDone());
    // The scale is taken up when an animation starts, so the begin time is shortened here by the
    // fast factor.
    EXPECT_FLOAT_EQ(moon->CurrentMotionBeginTime(), normal * GameDebugMenu::FastTimeScale);
    Button(page, "Normal Mode").Click();
    EXPECT_FLOAT_EQ(Hearts::GameAnim::TimeScale, 1);
}

}  // namespace
