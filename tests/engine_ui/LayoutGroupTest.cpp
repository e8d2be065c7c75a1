/*
 * Checks the layout groups by the exact rectangles they give their children. The fixture builds a
 * 1000 x 1000 canvas holding a 300 x 400 box; a test adds a group to the box, fills it with items
 * and triggers layout. Most expected numbers are worked out from the box size, padding and
 * spacing, so changing the box breaks them. Layout is run either directly from the canvas or by a
 * frame, and positions are read only afterwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/VerticalLayoutGroup.h"

using namespace Engine::Ui;

namespace {

class LayoutGroupTest : public UiFixture {
protected:
    LayoutGroupTest() {
        canvasObject.AddComponent<Canvas>().SetScreenSize({1000, 1000});
        box.SetSizeDelta({300, 400});
    }

    // Gives the item the same size twice, as its own rectangle and as its preferred size, so it
    // starts from the same numbers whether or not the group controls child sizes.
    RectTransform& Item(float width, float height, Engine::GameObject* parent = nullptr) {
        auto& object = World().CreateObject("Item", parent ? parent : &box.Owner());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({width, height});
        object.AddComponent<LayoutElement>().SetPreferredSize({width, height});
        return rect;
    }

    // Left and top edges inside the box, top-down like the layout.
    static Vec2 TopLeft(const RectTransform& rect) {
        // Corner 1 is the top left. Canvas y grows upwards, so the vertical difference is taken
        // the other way round to give a distance down from the box's top.
        const RectTransform& box = *rect.ParentRect();
        const auto corner = rect.CanvasCorners()[1];
        const auto origin = box.CanvasCorners()[1];
        return {corner.x - origin.x, origin.y - corner.y};
    }

    // Members are initialised in declaration order, and the box needs the canvas object as its
    // parent, so this one must stay first.
    Engine::GameObject& canvasObject = World().CreateObject("Canvas");
    RectTransform& canvasRect = canvasObject.AddComponent<RectTransform>();
    RectTransform& box = World().CreateObject("Box", &canvasObject).AddComponent<RectTransform>();
};

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingSpacingAndWidthExpansion) {
    auto& group = box.Owner().AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The width left is 300 - 10 - 20 = 270, and the second item starts
    // at 30 + 50 + 5 = 85.
    group.SetPadding({10, 20, 30, 0});
    group.SetSpacing(5);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    auto& a = Item(100, 50);
    auto& b = Item(80, 70);
    LayoutRebuilder::Rebuild(canvasRect);
    EXPECT_EQ(TopLeft(a), (Vec2{10, 30}));
    EXPECT_EQ(TopLeft(b), (Vec2{10, 85}));
    EXPECT_FLOAT_EQ(a.Width(), 270);  // filled across
    EXPECT_FLOAT_EQ(b.Height(), 70);
    EXPECT_FLOAT_EQ(group.PreferredSize(1), 30 + 50 + 5 + 70);
}

TEST_F(LayoutGroupTest, HorizontalCentresUncontrolledChildren) {
    auto& group = box.Owner().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildControlSize(false, false);
    group.SetChildForceExpand(false, false);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    auto& a = Item(100, 50);
    auto& b = Item(60, 100);
    LayoutRebuilder::Rebuild(canvasRect);
    // Each child is centred on its own vertically: (400 - 50) / 2 = 175 and (400 - 100) / 2 = 150.
    // The second starts at 65 + 100 + 10 = 175.
    EXPECT_EQ(TopLeft(a), (Vec2{65, 175}));  // 130 free, half on each side
    EXPECT_EQ(TopLeft(b), (Vec2{175, 150}));
    EXPECT_FLOAT_EQ(a.Width(), 100);
}

TEST_F(LayoutGroupTest, ExpandedRoomIsSharedAndInactiveOrIgnoredChildrenSkipped) {
    auto& group = box.Owner().AddComponent<HorizontalLayoutGroup>();
    group.SetChildControlSize(true, false);
    group.SetChildForceExpand(true, false);
    auto& a = Item(100, 50);
    Item(100, 50).Owner().SetActive(false);
    auto& ignored = Item(100, 50);
    ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    ignored.SetAnchoredPosition({7, 7});
    auto& b = Item(50, 50);
    LayoutRebuilder::Rebuild(canvasRect);
    // Only two children count, so 300 - 100 - 50 = 150 is spare and each gets 75: 100 + 75 and 50
    // + 75. Counting the skipped ones would leave less to share.
    EXPECT_FLOAT_EQ(a.Width(), 175);
    EXPECT_FLOAT_EQ(b.Width(), 125);
    EXPECT_EQ(TopLeft(b), (Vec2{175, 0}));
    EXPECT_EQ(ignored.AnchoredPosition(), (Vec2{7, 7}));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfAFixedColumnCount) {
    auto& grid = box.Owner().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({80, 40});
    grid.SetSpacing({10, 5});
    grid.SetPadding({5, 5, 10, 10});
    grid.SetConstraint(GridConstraint::FixedColumnCount, 3);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 7; ++i) items.push_back(&Item(10, 10));
    LayoutRebuilder::Rebuild(canvasRect);
    EXPECT_EQ(TopLeft(*items[0]), (Vec2{5, 10}));
    EXPECT_EQ(TopLeft(*items[2]), (Vec2{185, 10}));
    // Index 4 is row 1, column 1: x is 5 + 80 + 10 = 95 and y is 10 + 40 + 5 = 55.
    EXPECT_EQ(TopLeft(*items[4]), (Vec2{95, 55}));
    EXPECT_EQ(TopLeft(*items[6]), (Vec2{5, 100}));
    // The cell size replaces the item's own 10 x 10.
    EXPECT_EQ(items[6]->Size(), (Vec2{80, 40}));
    // Seven items in three columns need three rows, the last one partly filled.
    EXPECT_FLOAT_EQ(grid.PreferredSize(1), 20 + 3 * 40 + 2 * 5);
    EXPECT_FLOAT_EQ(grid.PreferredSize(0), 10 + 3 * 80 + 2 * 10);
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsWithItsGroupEachFrame) {
    auto& group = box.Owner().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildForceExpand(false, false);
    auto& fitter = box.Owner().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::PreferredSize);
    Item(100, 50);
    Frame();
    EXPECT_FLOAT_EQ(box.Height(), 50);
    Item(100, 30);
    Frame();  // the root canvas lays out after the updates
    // 50 + 10 + 30. Only the vertical fit is set, so the width below stays at 300.
    EXPECT_FLOAT_EQ(box.Height(), 90);
    EXPECT_FLOAT_EQ(box.Width(), 300);
}

}  // namespace
