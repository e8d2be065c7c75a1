/*
 * Checks how the theme items chosen in the game state become card images. The tests write a choice
 * straight into the state, and the component notices it on the next GetSprite or
 * ReloadAssetsIfNeeded, loads that set's atlas and looks the card up by name. Choices that can't
 * be met fall back to a default image. Since views ask again for each card, the tests also count
 * log lines: a failed choice must be reported once, not once per fetch.
 */
#include "game/View/CardViewSprites.h"

#include <gtest/gtest.h>

#include <set>

#include "SkinFixture.h"
#include "rules/GameLogicHelper.h"

using Hearts::CardViewSprites;
using HeartsLogic::Card;
using HeartsLogic::CardRankType;
using HeartsLogic::CardSuitType;

namespace {

// The common start of the message, without the set name, so one search covers whichever set is
// missing.
constexpr std::string_view kMissingAtlas = "No sprite atlas for card faces config";

class CardViewSpritesTest : public SkinFixture {
protected:
    // Assets is assigned after the component is added and before a card is requested; without a
    // store no set can be loaded.
    CardViewSpritesTest() {
        sprites = &World().CreateObject("CardViewSprites").AddComponent<CardViewSprites>();
        sprites->Assets = &assets;
    }

    // A face item of the catalogue with this set name, chosen.
    void ChooseFaceSet(const std::string& setName) {
        // The item id uses the catalogue's size, so repeated calls give distinct items even for
        // the same set name: with 5 faces present the new one ends in test5.
        auto& faces = data->Config.Items.CardFaces;
        faces.push_back({{"item_cardface_test" + std::to_string(faces.size()), ""}, "", setName});
        data->State->CardFaceItem = faces.back().ItemId;
    }
    // Stands in for all 52 card views asking for their image, which is what would multiply a log
    // line or a load attempt.
    void FetchEveryFace() {
        for (Card card : HeartsLogic::GameLogicHelper::CreateDeck()) sprites->GetSprite(card);
    }

    CardViewSprites* sprites = nullptr;
};

TEST_F(CardViewSpritesTest, EveryCardIsLookedUpByRankLetterThenSuitLetterAndFoundInTheDefaultSet) {
    const struct {
        Card card;
        const char* name;
    } cases[] = {
        {{CardSuitType::Hearts, CardRankType::Rank10}, "TH"},
        {{CardSuitType::Spades, CardRankType::Queen}, "QS"},
        {{CardSuitType::Clubs, CardRankType::Rank2}, "2C"},
        {{CardSuitType::Diamonds, CardRankType::Ace}, "AD"},
        {{CardSuitType::Clubs, CardRankType::Rank9}, "9C"},
        {{CardSuitType::Hearts, CardRankType::Jack}, "JH"},
        {{CardSuitType::Diamonds, CardRankType::King}, "KD"},
    };
    for (const auto& c : cases) {
        // The rank is one letter, T for ten, so names stay two characters long. The name is
        // compared with the sprite's own, which shows that the lookup returned that very card.
        EXPECT_EQ(CardViewSprites::GetSpriteName(c.card), c.name);
        const auto sprite = sprites->GetSprite(c.card);
        ASSERT_TRUE(sprite.has_value()) << c.name;
        EXPECT_EQ(sprite->Name(), c.name);
    }
    // A set drops duplicates, so 52 entries prove that no two cards share a name.
    std::set<std::string> names;
    for (Card card : HeartsLogic::GameLogicHelper::CreateDeck()) {
        names.insert(CardViewSprites::GetSpriteName(card));
        EXPECT_TRUE(sprites->GetSprite(card).has_value()) << card.ToString();
    }
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(sprites->SetName(), "Set0");
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(CardViewSpritesTest, TheChosenFaceItemPicksTheSetAndAnEmptyOrUnknownChoiceUsesTheDefault) {
    const struct {
        std::optional<std::string> item;
        const char* set;
    } cases[] = {
        {"item_cardface_ornamental", "Set2"},
        {"item_cardface_standard", "Set0"},
        {"item_cardface_international", "Set3"},
        {"item_not_configured", "Set0"},
        {std::nullopt, "Set0"},
    };
    for (const auto& c : cases) {
        data->State->CardFaceItem = c.item;
        // The fetch is what applies the changed choice, so it has to come before SetName() is
        // read.
        const auto sprite = sprites->GetSprite({CardSuitType::Spades, CardRankType::Queen});
        EXPECT_EQ(sprites->SetName(), c.set) << c.item.value_or("none");
        EXPECT_TRUE(sprite.has_value());
    }
    ChooseFaceSet("Set1");
    // Here the reload alone must switch the set, without a card being fetched.
    sprites->ReloadAssetsIfNeeded();
    EXPECT_EQ(sprites->SetName(), "Set1");
    ChooseFaceSet("");
    sprites->ReloadAssetsIfNeeded();
    EXPECT_EQ(sprites->SetName(), "Set0");
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(CardViewSpritesTest, ASetWithoutAtlasLoadsTheDefaultAndLogsOncePerFailedSwitch) {
    ChooseFaceSet("Set2");
    FetchEveryFace();
    ASSERT_EQ(sprites->SetName(), "Set2");

    ChooseFaceSet("Set9");
    FetchEveryFace();  // the 52 views fetching their new faces after one skin change
    EXPECT_EQ(sprites->SetName(), "Set0");
    EXPECT_TRUE(sprites->GetSprite({CardSuitType::Hearts, CardRankType::Ace}).has_value());
    // One line for 53 fetches. Errors() takes the captured lines, so each later count covers only
    // what happened since the previous check.
    EXPECT_EQ(Errors("No sprite atlas for card faces config 'Set9'! [Default card faces were loaded]"), 1);

    // A later switch to a missing set is a new attempt; a good set loads again after it.
    ChooseFaceSet("Set8");
    FetchEveryFace();
    EXPECT_EQ(Errors(kMissingAtlas), 1);
    // Set9 has failed before, but Set8 was tried in between, so this is a new switch and is logged
    // again.
    ChooseFaceSet("Set9");
    FetchEveryFace();
    EXPECT_EQ(Errors(kMissingAtlas), 1);
    // Passing through a set that loads also ends the earlier failure, so the next switch to Set9
    // gets its own line.
    ChooseFaceSet("Set0");
    FetchEveryFace();
    ChooseFaceSet("Set9");
    FetchEveryFace();
    EXPECT_EQ(Errors(kMissingAtlas), 1);
    ChooseFaceSet("Set3");
    FetchEveryFace();
    EXPECT_EQ(sprites->SetName(), "Set3");
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(CardViewSpritesTest, LoadingAMissingSetChangesNothing) {
    ASSERT_TRUE(sprites->LoadSet("Set1"));
    EXPECT_FALSE(sprites->LoadSet("NoSuchSet"));
    EXPECT_EQ(sprites->SetName(), "Set1");
    // This item belongs to Set1, the set already loaded. With another choice GetSprite would
    // switch sets and no longer show that the failed load left the old atlas usable.
    data->State->CardFaceItem = "item_cardface_white";
    EXPECT_EQ(sprites->GetSprite({CardSuitType::Clubs, CardRankType::Rank2})->Name(), "2C");
}

// Weak pointers watch the atlas and its texture without keeping them alive, so they expire only if
// nobody else holds on to them.
TEST_F(CardViewSpritesTest, ASwitchReleasesTheOldSetsAtlasAndImagesAtOnce) {
    data->State->CardFaceItem = "item_cardface_white";
    ASSERT_EQ(sprites->GetSprite({CardSuitType::Clubs, CardRankType::Rank2})->Name(), "2C");
    // The shared pointer returned here lasts only for this statement, and so does the one from
    // lock() below; holding either in a variable would keep the old set alive and fail the test.
    std::weak_ptr<const Engine::SpriteAtlas> oldAtlas = assets.LoadAtlas("CardFaces/Set1-Atlas");
    std::weak_ptr<const Engine::Texture> oldImages = oldAtlas.lock()->Sprites().front().GetTexture();
    ASSERT_FALSE(oldImages.expired());

    data->State->CardFaceItem = "item_cardface_international";
    sprites->ReloadAssetsIfNeeded();
    EXPECT_EQ(sprites->SetName(), "Set3");
    // No frame runs between the reload and this check, so the release must happen inside the
    // switch itself.
    EXPECT_TRUE(oldAtlas.expired());
    EXPECT_TRUE(oldImages.expired());
}

TEST_F(CardViewSpritesTest, ACardMissingFromTheSetIsLoggedAndHasNoImage) {
    sprites->Assets = nullptr;  // no set can be loaded at all
    EXPECT_FALSE(sprites->GetSprite({CardSuitType::Hearts, CardRankType::Rank10}).has_value());
    EXPECT_EQ(Errors("Sprite not found for: "), 1);
}

TEST_F(CardViewSpritesTest, TheBackIsTheChosenItemsImageAsWideAsTheFaces) {
    // The regular and the event backs.
    ASSERT_EQ(data->Config.Items.CardBacks.size(), 3u + data->Config.Items.EventCardBacks.size());
    for (const auto& config : data->Config.Items.CardBacks) {
        const std::string& item = config.ItemId;
        data->State->CardBackItem = item;
        const auto back = sprites->GetBack();
        ASSERT_TRUE(back.has_value()) << item;
        EXPECT_EQ(back->Name(), data->GetCardBackConfig()->CardBack);
        const auto face = sprites->GetSprite({CardSuitType::Spades, CardRankType::Ace});
        // Widths are compared in world units, so a back image whose pixel size differs from the
        // faces still has to cover the same card width.
        EXPECT_NEAR(back->WorldWidth(), face->WorldWidth(), 1e-4f) << item;
    }
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(CardViewSpritesTest, AnUnconfiguredBackShowsTheFirstConfiguredOneAndAMissingImageTheSetsOwnBack) {
    data->State->CardBackItem = "item_cardback_gone";
    // Repeated like the faces: 52 requests for an unknown back may leave only one log line.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(sprites->GetBack()->Name(), "CardBacks/blue");
    EXPECT_EQ(
        Errors(
            "No card back config 'item_cardback_gone'! [The first card back 'item_cardback_blue' is shown]"),
        1);

    // The item stays configured but its image doesn't exist. This case falls back to the back in
    // the face set's atlas, not to the first configured back as above.
    data->Config.Items.CardBacks[1].CardBack = "CardBacks/none";
    data->State->CardBackItem = "item_cardback_red";
    for (int i = 0; i < 52; ++i) EXPECT_EQ(sprites->GetBack()->Name(), CardViewSprites::SetBackSprite);
    EXPECT_EQ(Errors("No card back image 'CardBacks/none' for 'item_cardback_red'!"), 1);

    // A valid choice must work right after both fallbacks, so neither failure may stick.
    data->State->CardBackItem = "item_cardback_green";
    EXPECT_EQ(sprites->GetBack()->Name(), "CardBacks/green");
}

}  // namespace
