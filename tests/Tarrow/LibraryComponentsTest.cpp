/*
 * Runs small UI components in a test world and checks their effect on the object that holds them.
 * The layout tests build a grid, set the adapter's fields and call Frame before reading the grid,
 * because the adapters do their work during a frame. Screen dimensions come from a DeviceProfile
 * registered with the ServiceLocator, which the fixture clears afterwards. The pointer test sends
 * presses through an EventSystem and needs no frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Utilities/AtTrackingPopupButton.h"
#include "Tarrow/Utilities/FlexibleColumnsGridLayoutAdapter.h"
#include "Tarrow/Utilities/NarrowScreenGridLayoutAdapter.h"
#include "Tarrow/Utilities/PointerDownHandler.h"
#include "WorldFixture.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "platform/DeviceProfile.h"

using namespace Tarrow;
using Engine::Ui::GridLayoutGroup;
using Engine::Ui::RectTransform;

namespace {

class LibraryComponentsTest : public WorldFixture {
protected:
    ~LibraryComponentsTest() override { ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr); }

    // A grid of `width` with 10-unit margins, 100-unit cells and 20-unit spacing.
    GridLayoutGroup& Grid(float width) {
        auto& object = World().CreateObject("Grid");
        object.AddComponent<RectTransform>().SetSizeDelta({width, 500});
        auto& grid = object.AddComponent<GridLayoutGroup>();
        // The two tens are the side margins, which together make the 20 subtracted from the width
        // in the column count.
        grid.SetPadding({10, 10, 0, 0});
        grid.SetCellSize({100, 100});
        grid.SetSpacing({20, 20});
        return grid;
    }
    void Screen(int width, int height) {
        // Registers a new profile on each call, so fields other than the two dimensions go back to
        // their defaults.
        auto profile = std::make_shared<Platform::DeviceProfile>();
        profile->ScreenWidth = width;
        profile->ScreenHeight = height;
        ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
    }
};

TEST_F(LibraryComponentsTest, FlexibleColumnsFitTheWidthWithinTheLimits) {
    // At width 500, (500 - 20) / 120 gives 4, which a maximum of 3 lowers and a minimum of 6
    // raises. Limits of 0 and 0 still give one column, the minimum wins when it exceeds the
    // maximum, and a width of 50 fits none but gives 1.
    struct Case {
        int min, max;
        float width;
        int columns;
    };
    // (width - 20) / 120 columns fit.
    for (const Case c : {Case{1, 10, 500, 4}, Case{1, 3, 500, 3}, Case{6, 10, 500, 6}, Case{0, 0, 500, 1},
                         Case{5, 2, 500, 5}, Case{0, 10, 50, 1}}) {
        auto& grid = Grid(c.width);
        auto& adapter = grid.Owner().AddComponent<FlexibleColumnsGridLayoutAdapter>();
        adapter.MinColumnsCount = c.min;
        adapter.MaxColumnsCount = c.max;
        Frame();
        EXPECT_EQ(grid.Columns(20), c.columns) << c.min << ".." << c.max << " at " << c.width;
    }
    // This adapter belongs to no object: ColumnsFor works from its arguments and the two limits
    // alone. With cell width and spacing both zero the division has no usable result, so the
    // maximum decides.
    FlexibleColumnsGridLayoutAdapter adapter;
    adapter.MaxColumnsCount = 7;
    EXPECT_EQ(adapter.ColumnsFor(500, 0, 0), 7) << "cells of no width fit without end";
    EXPECT_EQ(adapter.ColumnsFor(0, 0, 0), 1);
}

TEST_F(LibraryComponentsTest, FlexibleColumnsFollowAWidthChange) {
    auto& grid = Grid(500);
    auto& adapter = grid.Owner().AddComponent<FlexibleColumnsGridLayoutAdapter>();
    adapter.MaxColumnsCount = 10;
    Frame();
    EXPECT_EQ(grid.Columns(20), 4);
    // (980 - 20) / 120 is 8, still under the maximum of 10, so only the new width can explain the
    // change.
    grid.Owner().GetComponent<RectTransform>()->SetSizeDelta({980, 500});
    Frame();
    EXPECT_EQ(grid.Columns(20), 8);
}

TEST_F(LibraryComponentsTest, NarrowScreensTakeTheNarrowCells) {
    auto& grid = Grid(500);
    auto& adapter = grid.Owner().AddComponent<NarrowScreenGridLayoutAdapter>();
    adapter.Normal = NarrowScreenGridLayoutAdapter::Config{{200, 150}, {10, 10}};
    adapter.Narrow = NarrowScreenGridLayoutAdapter::Config{{120, 90}, {4, 6}};

    Screen(1080, 2040);  // exactly 9:17
    // The limit itself counts as narrow: 1080 / 2040 equals 9 / 17 exactly.
    EXPECT_TRUE(NarrowScreenGridLayoutAdapter::IsScreenNarrow());
    Frame();
    EXPECT_EQ(grid.CellSize(), (Engine::Ui::Vec2{120, 90}));
    EXPECT_EQ(grid.Spacing(), (Engine::Ui::Vec2{4, 6}));

    // 9:16 is wider than 9:17, so the normal configuration applies.
    Screen(1080, 1920);
    EXPECT_FALSE(NarrowScreenGridLayoutAdapter::IsScreenNarrow());
    Frame();
    EXPECT_EQ(grid.CellSize(), (Engine::Ui::Vec2{200, 150}));

    // Applied only when the aspect changes: a cell size set meanwhile stays.
    grid.SetCellSize({1, 1});
    Frame();
    EXPECT_EQ(grid.CellSize(), (Engine::Ui::Vec2{1, 1}));

    adapter.Narrow.reset();
    // 0.45 is well below 9:17, so the aspect does change to narrow here. The unchanged cell size
    // is therefore due to the missing configuration and not to an unnoticed change.
    Screen(900, 2000);
    Frame();
    EXPECT_EQ(grid.CellSize(), (Engine::Ui::Vec2{1, 1})) << "no narrow configuration: nothing changes";
}

TEST_F(LibraryComponentsTest, AdaptersWithoutAGridDoNothing) {
    auto& object = World().CreateObject("NoGrid");
    object.AddComponent<FlexibleColumnsGridLayoutAdapter>();
    // A configuration is set so that the missing grid is the only thing that can stop this
    // adapter.
    object.AddComponent<NarrowScreenGridLayoutAdapter>().Narrow = NarrowScreenGridLayoutAdapter::Config{};
    Frame();
    EXPECT_TRUE(log_.Take().empty());
}

TEST_F(LibraryComponentsTest, APressOnThePointerDownHandlersObjectRaisesPointerDowned) {
    auto& canvasObject = World().CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Engine::Ui::Canvas>().SetScreenSize({1000, 1000});
    auto& events = World().CreateObject("EventSystem").AddComponent<Engine::Ui::EventSystem>();
    auto& button = World().CreateObject("Button", &canvasObject);
    // On the 1000 by 1000 canvas the button covers 400 to 600 on both axes, so a press at 500 hits
    // it and one at 50 misses.
    button.AddComponent<RectTransform>().SetSizeDelta({200, 200});  // centred
    button.AddComponent<Engine::Ui::Image>();
    auto& handler = button.AddComponent<PointerDownHandler>();

    // The first press comes while PointerDowned is still empty and must pass without calling it.
    events.PointerPressed({500, 500});
    events.PointerReleased({500, 500});
    int presses = 0;
    handler.PointerDowned = [&] { ++presses; };
    events.PointerPressed({500, 500});
    EXPECT_EQ(presses, 1) << "on the press, before the release";
    events.PointerReleased({500, 500});
    events.PointerPressed({50, 50});
    events.PointerReleased({50, 50});
    EXPECT_EQ(presses, 1) << "a press elsewhere";
}

TEST_F(LibraryComponentsTest, TheTrackingPopupButtonSwitchesItselfOffWhenTheSceneStarts) {
    auto& object = World().CreateObject("AttButton");
    auto& uiButton = object.AddComponent<Engine::Ui::Button>();
    auto& popupButton = object.AddComponent<AtTrackingPopupButton>();
    // The sibling button is already found before the first frame, while the object is still
    // active.
    EXPECT_EQ(popupButton.Button(), &uiButton);
    EXPECT_TRUE(object.ActiveSelf());
    Frame();
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
