/*
 * Plays the real scene up to the pass and checks what the card renderers and the screen show after
 * a skin change. Changes go through the GameData setters, and most checks follow without a frame
 * in between, because cards must change at once while the table background waits for the next
 * frame. Hidden and face-up cards are checked side by side, since a change of face or back may
 * only touch the cards that show it.
 */
#include <gtest/gtest.h>

#include "RenderedTableFixture.h"
#include "game/session/DebugFlipCards.h"
#include "game/session/DebugFlipCardsHandler.h"
#include "game/View/CardViewSprites.h"
#include "game/View/UiTable.h"

namespace {

using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;

class SkinTable : public RenderedTableFixture {
protected:
    // A spot of bare table between the hands.
    static constexpr int TableX = 540, TableY = 700;

    // The flip switch is static and outlives the scene. Resetting it in the destructor also works
    // when an assertion ends a test early.
    ~SkinTable() override { Hearts::DebugFlipCards::SetFlipped(false); }

    // The table dealt, with the pass waiting for the human.
    void OpenDealtTable() {
        OpenScene();
        ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && !Busy(); }, 2000));
    }
    Hearts::GameData& Data() { return *Hearts::GameData::Instance(); }
    // The image the card's renderer draws right now.
    std::string Drawn(Card card) {
        const auto& sprite = ViewOf(card).Owner().GetComponent<Engine::SpriteRenderer>()->GetSprite();
        return sprite ? sprite->Name() : "nothing";
    }
    // Sprite names are the same in each face set, QS for instance, so only the texture tells
    // whether a new set is drawn.
    const Engine::Texture* DrawnTexture(Card card) {
        const auto& sprite = ViewOf(card).Owner().GetComponent<Engine::SpriteRenderer>()->GetSprite();
        return sprite ? sprite->GetTexture().get() : nullptr;
    }
    Card WestCard() { return Game().GetPlayerBySeat(PlayerSeatType::West)->Hand()[0]; }
    Card SouthCard() { return South().Hand()[0]; }
    // The scene holds a table background per orientation, told apart by this flag; null means
    // there is none, which callers have to check before use.
    Hearts::UiTable* Background(bool landscape) {
        for (auto* table : World().FindObjectsOfType<Hearts::UiTable>())
            if (table->UseLandscape == landscape) return table;
        return nullptr;
    }
};

TEST_F(SkinTable, TheChosenBackShowsOnHiddenCardsFromTheDealAndAChangeShowsAtOnce) {
    OpenDealtTable();
    EXPECT_EQ(Drawn(WestCard()), "CardBacks/blue");
    // South's face is remembered because a new back must leave face-up cards as they were.
    const std::string southFace = Drawn(SouthCard());
    ASSERT_EQ(southFace, Hearts::CardViewSprites::GetSpriteName(SouthCard()));

    Data().SetCardBackItem("item_cardback_red");
    for (Card card : Game().GetPlayerBySeat(PlayerSeatType::North)->Hand())
        EXPECT_EQ(Drawn(card), "CardBacks/red");
    EXPECT_EQ(Drawn(WestCard()), "CardBacks/red");
    EXPECT_EQ(Drawn(SouthCard()), southFace);
    // One frame later the back must still be there, so no regular update may put the old one back.
    Frame(FrameTime);
    EXPECT_EQ(Drawn(WestCard()), "CardBacks/red");
}

TEST_F(SkinTable, AFaceChangeShowsTheNewFacesAtOnceAndLeavesHiddenCardsOnTheirBack) {
    OpenDealtTable();
    const Engine::Texture* before = DrawnTexture(SouthCard());
    Data().SetCardFaceItem("item_cardface_ornamental");
    EXPECT_EQ(Hearts::CardViewSprites::Instance()->SetName(), "Set2");
    for (Card card : South().Hand()) {
        EXPECT_EQ(Drawn(card), Hearts::CardViewSprites::GetSpriteName(card));
        // The name check alone would also pass with the old set still drawn.
        EXPECT_NE(DrawnTexture(card), before);
    }
    EXPECT_EQ(Drawn(WestCard()), "CardBacks/blue");
}

TEST_F(SkinTable, WithTheFlipSwitchOnHiddenCardsShowTheirFacesWhenTurnedOrReskinned) {
    OpenDealtTable();
    // The card views alone: the scene's flip handler would turn every card at the switch.
    World().Destroy(World().FindObjectOfType<Hearts::DebugFlipCardsHandler>()->Owner());
    // A frame passes before the switch is turned on, so that the removed handler takes no part in
    // what follows.
    Frame(FrameTime);
    Hearts::DebugFlipCards::SetFlipped(true);
    const Card north = Game().GetPlayerBySeat(PlayerSeatType::North)->Hand()[0];
    const Engine::Vector3 angles = Engine::Transform::Of(ViewOf(north).Owner()).LocalEulerAngles();
    // The card is rotated to the angles it already has, so the turn itself, not a new position,
    // must bring the new image. The back is still drawn right after the call and the face two
    // frames later.
    ViewOf(north).Rotate(angles, true, 0.5f);
    EXPECT_EQ(Drawn(north), "CardBacks/blue");
    Frame(FrameTime * 2);
    EXPECT_EQ(Drawn(north), Hearts::CardViewSprites::GetSpriteName(north));
    // West was not turned, so the switch alone doesn't redraw a card.
    EXPECT_EQ(Drawn(WestCard()), "CardBacks/blue");

    Data().SetCardFaceItem("item_cardface_white");
    EXPECT_EQ(Drawn(WestCard()), Hearts::CardViewSprites::GetSpriteName(WestCard()));
    // Showing the face is only a matter of the drawn image; the card keeps its hidden state.
    EXPECT_TRUE(ViewOf(WestCard()).IsHidden);
    // A new back is not shown on a face-up card, flipped or not.
    Data().SetCardBackItem("item_cardback_green");
    EXPECT_EQ(Drawn(WestCard()), Hearts::CardViewSprites::GetSpriteName(WestCard()));
    EXPECT_EQ(Drawn(SouthCard()), Hearts::CardViewSprites::GetSpriteName(SouthCard()));

    Hearts::DebugFlipCards::SetFlipped(false);
    // With the switch off again, the back change redraws the hidden card with its back, ending the
    // face shown since the reskin.
    Data().SetCardBackItem("item_cardback_winter");
    EXPECT_EQ(Drawn(WestCard()), "CardBacks/winter");
}

TEST_F(SkinTable, TheTableShowsTheChosenBackgroundAndBackOnScreen) {
    OpenDealtTable();
    ASSERT_NE(Background(false), nullptr);
    EXPECT_EQ(Background(false)->Filler()->Name(), "felt_green");
    EXPECT_FALSE(Background(true)->Container->ActiveInHierarchy());
    Shot("skins-default");
    // Channels are compared with each other instead of with exact values: green above red means
    // felt, and the wood further down must reverse that.
    const Engine::Color felt = renderer.PixelAt(TableX, TableY);
    EXPECT_GT(felt.g, felt.r);

    Data().SetBackgroundItem("item_background_wood");
    Data().SetCardBackItem("item_cardback_red");
    // Unlike the cards, the background still shows the old image right after the setter.
    EXPECT_EQ(Background(false)->Filler()->Name(), "felt_green");
    Frame(FrameTime);
    EXPECT_EQ(Background(false)->Filler()->Name(), "wood");
    // The landscape background is not in use on this screen and keeps its old image.
    EXPECT_EQ(Background(true)->Filler()->Name(), "felt_green");
    Shot("skins-wood-red-back");

    const Engine::Color wood = renderer.PixelAt(TableX, TableY);
    EXPECT_GT(wood.r, wood.g);
}

}  // namespace
