/*
 * Checks that the table background follows the chosen theme item, in a portrait and a landscape
 * instance under one camera. A direct UpdateBackground call reloads its instance at once, whereas
 * a change through GameData reaches only the instance matching the screen, one frame later. Names
 * that aren't configured or have no image end at a default background. The tests read the result
 * from the filler object and its sprite.
 */
#include "game/View/UiTable.h"

#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "engine/GameObject.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"

using Hearts::UiTable;

namespace {

class UiTableTest : public SkinFixture {
protected:
    // Both instances, as the game scene has them, under a camera of this screen size.
    void Open(int width = 1080, int height = 1920) {
        auto& camera = World().CreateObject("Main Camera").AddComponent<Engine::Camera>();
        camera.SetPixelSize(width, height);
        for (const bool landscape : {false, true}) {
            auto& object = World().CreateObject(landscape ? "Landscape" : "Portrait");
            auto& table = object.AddComponent<UiTable>();
            table.UseLandscape = landscape;
            table.Container = &World().CreateObject("Container", &object);
            table.Assets = &assets;
            (landscape ? landscapeTable : portraitTable) = &table;
        }
        // The fields above must be set before this frame; tests read the fillers as soon as Open
        // returns.
        Frame();
    }
    static std::string Shown(const UiTable* table) {
        const auto* filler = table->Filler();
        return filler ? filler->Name() : "nothing";
    }
    // Needs a filler with a sprite and checks neither, so callers first assert on Shown().
    static const Engine::Sprite& SpriteOf(const UiTable* table) {
        return *table->Filler()->GetComponent<Engine::SpriteRenderer>()->GetSprite();
    }

    UiTable* portraitTable = nullptr;
    UiTable* landscapeTable = nullptr;
};

TEST_F(UiTableTest, EachInstanceShowsTheChosenBackgroundOfItsOrientationCoveringTheView) {
    const struct {
        std::optional<std::string> item;
        const char* name;
    } cases[] = {
        {"item_background_green", "felt_green"}, {"item_background_blue", "felt_blue"},
        {"item_background_red", "felt_red"},     {"item_background_wood", "wood"},
        {"item_not_configured", "Background01"}, {std::nullopt, "Background01"},
    };
    Open();
    for (const auto& c : cases) {
        data->State->BackgroundItem = c.item;
        // Called directly, the update reloads both instances whatever the screen's orientation is.
        portraitTable->UpdateBackground();
        landscapeTable->UpdateBackground();
        const std::string item = c.item.value_or("none");
        EXPECT_EQ(portraitTable->GetBackgroundPath(), std::string("Backgrounds/Portrait/") + c.name) << item;
        EXPECT_EQ(landscapeTable->GetBackgroundPath(), std::string("Backgrounds/Landscape/") + c.name)
            << item;
        ASSERT_EQ(Shown(portraitTable), c.name) << item;
        ASSERT_EQ(Shown(landscapeTable), c.name) << item;
        const auto& tall = SpriteOf(portraitTable);
        const auto& wide = SpriteOf(landscapeTable);
        // Both orientations use the same file name, so the proportions show that each instance
        // took the image from its own folder.
        EXPECT_LT(tall.GetTexture()->Width(), tall.GetTexture()->Height()) << item;
        EXPECT_GT(wide.GetTexture()->Width(), wide.GetTexture()->Height()) << item;
        const auto& camera = *Engine::Camera::Main(World());
        // The x scale is used for width and height alike, which holds as long as the image is
        // scaled evenly.
        const float scale = Engine::Transform::Of(*portraitTable->Filler()).LocalScale().x;
        // Covering allows overhang: a view of 1080 by 1920 has a ratio of 0.5625, so an image with
        // a ratio of 0.6 fills the height and sticks out sideways. The small tolerance absorbs
        // rounding.
        EXPECT_GE(tall.WorldWidth() * scale, camera.Right() - camera.Left() - 1e-3f) << item;
        EXPECT_GE(tall.WorldHeight() * scale, camera.Up() - camera.Down() - 1e-3f) << item;
    }
    data->Config.Items.Backgrounds[0].BackgroundName = "";
    data->State->BackgroundItem = "item_background_green";
    EXPECT_EQ(portraitTable->GetBackgroundPath(), "Backgrounds/Portrait/Background01");
    EXPECT_EQ(Errors(""), 0);
}

// The screen size in pixels, and whether the landscape instance is the one expected to be in use
// on it.
struct Screen {
    int width, height;
    bool landscape;
};

class UiTableOnScreen : public UiTableTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(UiTableOnScreen, ABackgroundChangeReloadsOnlyThePresentOrientationOneFrameLater) {
    // Chosen before Open, so both instances start with green and a later difference can only come
    // from the change.
    data->State->BackgroundItem = "item_background_green";
    Open(GetParam().width, GetParam().height);
    UiTable* present = GetParam().landscape ? landscapeTable : portraitTable;
    UiTable* other = GetParam().landscape ? portraitTable : landscapeTable;
    // Kept for comparing addresses only; the object is gone once the new background is loaded.
    const Engine::GameObject* before = present->Filler();
    ASSERT_EQ(Shown(present), "felt_green");

    data->SetBackgroundItem("item_background_wood");
    // The same filler right after the setter shows that the reload is put off to the next frame.
    EXPECT_EQ(present->Filler(), before);
    Frame();
    EXPECT_EQ(Shown(present), "wood");
    EXPECT_EQ(present->Container->Children().size(), 1u);  // the old background is gone
    EXPECT_EQ(Shown(other), "felt_green");
    // A second frame rules out that the other instance is merely slower to reload.
    Frame();
    EXPECT_EQ(Shown(other), "felt_green");
}

// The last argument names each run after its orientation, so a failure reads Portrait or Landscape
// instead of 0 or 1; the names have to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, UiTableOnScreen,
                         ::testing::Values(Screen{1080, 1920, false}, Screen{2560, 1600, true}),
                         [](const auto& info) { return info.param.landscape ? "Landscape" : "Portrait"; });

TEST_F(UiTableTest, ABackgroundWithoutImageLogsAndShowsTheDefault) {
    // Entry 2 is the red background; its item stays valid and only the image is missing, so the
    // path is built as usual and the load fails.
    data->Config.Items.Backgrounds[2].BackgroundName = "felt_gone";
    data->State->BackgroundItem = "item_background_red";
    Open();
    EXPECT_EQ(Shown(portraitTable), "Background01");
    EXPECT_EQ(Shown(landscapeTable), "Background01");
    // The text holds the portrait path, so a line about the landscape image would not be counted
    // here.
    EXPECT_EQ(Errors("No table background at 'Backgrounds/Portrait/felt_gone'! "
                     "[Backgrounds/Portrait/Background01 is shown]"),
              1);
}

}  // namespace
