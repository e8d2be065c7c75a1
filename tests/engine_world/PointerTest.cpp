/*
 * Checks how InputSystem turns presses, moves and releases into events on objects in the world.
 * Recorder components write each event they receive into one shared journal, and the tests compare
 * that journal, so they check the order of events across objects as well as who received them.
 * Pointer positions are given as world points and converted to target pixels by At(). Other tests
 * cover hit testing, a blocking panel, window events, a handler that throws and the back key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SpriteWorldFixture.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IDropHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Input/IPointerDownHandler.h"
#include "engine/Input/IPointerUpHandler.h"
#include "engine/Input/InputSystem.h"

using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<event>" for every pointer event; `dragging` shows as a "+drag" suffix.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
    ENGINE_TYPE_NAME("Tests.Recorder")

public:
    // Keeps a reference, so all recorders of a test append to the same journal and their events
    // stay in one order.
    explicit Recorder(Journal& journal) : journal_(journal) {}
    void OnPointerDown(const Engine::PointerEventData& data) override { Note("Down", data); }
    void OnPointerUp(const Engine::PointerEventData& data) override { Note("Up", data); }
    void OnPointerClick(const Engine::PointerEventData& data) override { Note("Click", data); }

protected:
    void Note(const char* what, const Engine::PointerEventData& data) {
        // A release during a drag on "card" becomes "card.Up+drag".
        journal_.push_back(Owner().Name() + "." + what + (data.dragging ? "+drag" : ""));
    }
    Journal& journal_;
};

// Adds drag handlers to the press and click handlers, so its object can be the source of a drag.
// An object with a plain Recorder can't.
class DragRecorder : public Recorder,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
    ENGINE_TYPE_NAME("Tests.DragRecorder")

public:
    using Recorder::Recorder;
    void OnBeginDrag(const Engine::PointerEventData& data) override { Note("BeginDrag", data); }
    void OnDrag(const Engine::PointerEventData& data) override { Note("Drag", data); }
    void OnEndDrag(const Engine::PointerEventData& data) override { Note("EndDrag", data); }
};

// Handles drops only and not presses, so a table with this component adds just its drop to the
// journal. The entry names the dragged object, or "none" without one.
class DropRecorder : public Engine::Component, public Engine::IDropHandler {
    ENGINE_TYPE_NAME("Tests.DropRecorder")

public:
    explicit DropRecorder(Journal& journal) : journal_(journal) {}
    void OnDrop(const Engine::PointerEventData& data) override {
        journal_.push_back(Owner().Name() + ".Drop(" +
                           (data.pointerDrag ? data.pointerDrag->Name() : "none") + ")");
    }

private:
    Journal& journal_;
};

// Fails on each press, to show what happens to the other handlers of the same object.
class Thrower : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_TYPE_NAME("Tests.Thrower")

public:
    void OnPointerDown(const Engine::PointerEventData&) override {
        throw std::runtime_error("handler failed");
    }
};

class PointerTest : public SpriteWorldFixture {
protected:
    // The fixture base is built first, so World() can be used here. The component belongs to its
    // object in the world, and the test keeps only a reference.
    PointerTest() : input(World().CreateObject("Input").AddComponent<Engine::InputSystem>()) {}

    // A target pixel (top-left origin) over a world point.
    static Vector2 At(float x, float y) { return {(x + 2.5f) * 200, (5 - y) * 200}; }
    std::string HitName(float x, float y) {
        auto* hit = input.HitTest(At(x, y));
        return hit ? hit->Owner().Name() : "none";
    }

    Engine::InputSystem& input;
    Journal journal;
};

TEST_F(PointerTest, HitTestPicksTheTopmostEnabledCollider) {
    Card("back", {0, 0, 1});
    Card("front", {0.5f, 0, 0});
    Card("top layer", {-0.8f, 0, 5}, {}, 1);
    // Cards are 1 unit wide: back covers x -0.5 to 0.5, front 0 to 1 and top layer -1.3 to -0.3.
    EXPECT_EQ(HitName(0.2f, 0), "front");       // both overlap: nearer wins
    EXPECT_EQ(HitName(-0.4f, 0), "top layer");  // a later layer wins over depth
    EXPECT_EQ(HitName(-1.2f, 0), "top layer");
    EXPECT_EQ(HitName(0.2f, 0.69f), "front");
    EXPECT_EQ(HitName(0.2f, 0.71f), "none");  // above the 1.4-unit-tall cards

    // Switching off the collider alone is enough to let the pointer through; the sprite is left
    // enabled.
    World().Find("front")->GetComponent<Engine::BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(HitName(0.2f, 0), "back");
    World().Find("back")->SetActive(false);
    EXPECT_EQ(HitName(0.2f, 0), "none");
}

TEST_F(PointerTest, TheUiInFrontTakesThePointerWhereItIs) {
    Card("card", {0, 0, 0}).AddComponent<Recorder>(journal);
    // At(-0.2, 0) is pixel x 460, under the panel, and At(0.2, 0) is 540, beside it. The card
    // spans 400 to 600, so it lies under both.
    input.SetBlocker([](Engine::Vector2 pixel) { return pixel.x < 500; });  // a panel over the left half
    EXPECT_EQ(HitName(-0.2f, 0), "none");
    EXPECT_EQ(HitName(0.2f, 0), "card");
    input.PointerPressed(At(-0.2f, 0));
    input.PointerReleased(At(-0.2f, 0));
    // A blocked press reaches no object, and neither does the release that follows it.
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(PointerTest, WindowEventsReachTheWorld) {
    // The tests run a frame after each report before they look at its effect. The close request
    // must still get through while the world is paused.
    input.AppEventReported(Engine::AppEvent::Minimized);
    Frame();
    EXPECT_TRUE(World().IsPaused());
    input.AppEventReported(Engine::AppEvent::CloseRequested);
    Frame();
    EXPECT_TRUE(World().HasQuit());
}

TEST_F(PointerTest, HitAreasTurnWithTheirCard) {
    auto& card = Card("card", {0, 0, 0});
    // The half width drops from 0.5 to 0.25, so 0.2 hits and 0.3 misses.
    Engine::Transform::Of(card).SetLocalEulerAngles({0, 60, 0});  // half as wide on screen
    EXPECT_EQ(HitName(0.2f, 0), "card");
    EXPECT_EQ(HitName(0.3f, 0), "none");
    Engine::Transform::Of(card).SetLocalEulerAngles({0, 90, 0});  // edge-on
    EXPECT_EQ(HitName(0, 0), "none");
    Engine::Transform::Of(card).SetLocalEulerAngles({0, 0, 90});  // lying sideways: 1.4 wide, 1 tall
    // The half sizes are now 0.7 across and 0.5 up, so the hit area has turned along with the
    // card.
    EXPECT_EQ(HitName(0.65f, 0), "card");
    EXPECT_EQ(HitName(0, 0.55f), "none");
}

TEST_F(PointerTest, PressAndReleaseOnOneObjectIsAClick) {
    Card("card", {0, 0, 0}).AddComponent<Recorder>(journal);
    input.PointerPressed(At(0, 0));
    // 0.01 units are 2 pixels, too little to start a drag, so no entry has "+drag".
    input.PointerMoved(At(0.01f, 0));  // within the drag threshold
    input.PointerReleased(At(0.01f, 0));
    EXPECT_THAT(journal, ElementsAre("card.Down", "card.Up", "card.Click"));
}

TEST_F(PointerTest, ReleasingElsewhereIsNoClick) {
    Card("card", {0, 0, 0}).AddComponent<Recorder>(journal);
    Card("other", {1.8f, 0, 0}).AddComponent<Recorder>(journal);
    input.PointerPressed(At(0, 0));
    input.PointerReleased(At(1.8f, 0));
    // Up goes to the object that was pressed, not to the one under the pointer, and "other" hears
    // nothing.
    EXPECT_THAT(journal, ElementsAre("card.Down", "card.Up"));
}

TEST_F(PointerTest, EventsGoToTheNearestAncestorWithAHandler) {
    auto& table = Card("table", {0, 0, 2});
    table.AddComponent<Recorder>(journal);
    Card("child", {0, 0, 0}, {}, 0, 0, &table);  // hit first, has no handler
    input.PointerPressed(At(0, 0));
    input.PointerReleased(At(0, 0));
    // Press and release both resolve from the child to the table, so they count as the same object
    // and make a click.
    EXPECT_THAT(journal, ElementsAre("table.Down", "table.Up", "table.Click"));
}

TEST_F(PointerTest, DraggingACardOntoTheTableDropsItThere) {
    auto& table = Card("table", {0, -3, 5});
    Engine::Transform::Of(table).SetLocalScale({4, 1, 1});
    table.AddComponent<DropRecorder>(journal);
    Card("card", {0, 2, 0}).AddComponent<DragRecorder>(journal);
    input.PointerPressed(At(0, 2));
    // Passing the threshold sends BeginDrag and the first Drag from this one move; the next move
    // sends only Drag.
    input.PointerMoved(At(0, 1.9f));  // 20 pixels: past the threshold
    input.PointerMoved(At(0, -3));
    input.PointerReleased(At(0, -3));
    // The recorder doesn't move its card, so the table is what lies under the pointer at the
    // release. The order is Up, Drop, EndDrag: the drop target hears of the card before its drag
    // ends. There is no click, as the press was elsewhere.
    EXPECT_THAT(journal, ElementsAre("card.Down", "card.BeginDrag+drag", "card.Drag+drag", "card.Drag+drag",
                                     "card.Up+drag", "table.Drop(card)", "card.EndDrag+drag"));
}

TEST_F(PointerTest, ADragReleasedOverTheDraggedCardStillClicksIt) {
    // The card's own click handler sees `dragging` and can ignore the tap.
    Card("card", {0, 0, 0}).AddComponent<DragRecorder>(journal);
    input.PointerPressed(At(0, 0));
    // 0.3 units are 60 pixels, past the threshold but still on the card, whose half width is 0.5.
    // That makes it both a drag and a click.
    input.PointerMoved(At(0.3f, 0));
    input.PointerReleased(At(0.3f, 0));
    EXPECT_THAT(journal, ElementsAre("card.Down", "card.BeginDrag+drag", "card.Drag+drag", "card.Up+drag",
                                     "card.Click+drag", "card.EndDrag+drag"));
}

TEST_F(PointerTest, DragOfAnAncestorCancelsTheChildsPress) {
    auto& hand = Card("hand", {0, 0, 2});
    hand.AddComponent<DragRecorder>(journal);
    Card("card", {0, 0, 0}, {}, 0, 0, &hand).AddComponent<Recorder>(journal);
    input.PointerPressed(At(0, 0));
    input.PointerMoved(At(0.3f, 0));
    input.PointerReleased(At(0.3f, 0));
    // The press goes to the card and the drag to the hand, as each event looks for its own nearest
    // handler. Once the hand starts dragging, the card gets its Up at once, before the first Drag,
    // and no click follows at the release.
    EXPECT_THAT(journal, ElementsAre("card.Down", "hand.BeginDrag+drag", "card.Up+drag", "hand.Drag+drag",
                                     "hand.EndDrag+drag"));
}

TEST_F(PointerTest, PressOnNothingAndMovesWithoutAPressDeliverNothing) {
    Card("card", {0, 0, 0}).AddComponent<DragRecorder>(journal);
    input.PointerMoved(At(0, 0));
    input.PointerReleased(At(0, 0));
    // This point is far from the card, so the press finds nothing. Moving onto the card afterwards
    // must not start a drag.
    input.PointerPressed(At(2, 4));
    input.PointerMoved(At(0, 0));
    input.PointerReleased(At(0, 0));
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(input.IsPointerDown());
}

TEST_F(PointerTest, ADestroyedDragSourceGetsNoMoreEvents) {
    auto& card = Card("card", {0, 0, 0});
    card.AddComponent<DragRecorder>(journal);
    input.PointerPressed(At(0, 0));
    input.PointerMoved(At(0.3f, 0));
    // The events stop right away, without waiting for the next frame. Not even Up or EndDrag
    // arrives.
    World().Destroy(card);
    input.PointerMoved(At(0.5f, 0));
    input.PointerReleased(At(0.5f, 0));
    Frame();
    EXPECT_THAT(journal, ElementsAre("card.Down", "card.BeginDrag+drag", "card.Drag+drag"));
}

TEST_F(PointerTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    auto& card = Card("card", {0, 0, 0});
    // Added before the Recorder, so the exception comes from an earlier component of the same
    // object. The Recorder still gets its Down, and the error text is logged once.
    card.AddComponent<Thrower>();
    card.AddComponent<Recorder>(journal);
    input.PointerPressed(At(0, 0));
    input.PointerReleased(At(0, 0));
    EXPECT_THAT(journal, ElementsAre("card.Down", "card.Up", "card.Click"));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].Message, ::testing::HasSubstr("handler failed"));
}

TEST_F(PointerTest, TheBackKeyCountsForTheFrameItCameIn) {
    bool press = false;
    std::vector<bool> seen;
    // The Events hook runs before the Tweens hook in a frame, so a key reported in the first is
    // seen by the second in the same frame. Clearing the flag reports it once, and the third frame
    // reads false again.
    World().SetHook(Engine::FrameHook::Events, [&] {
        if (press) input.BackKeyPressed();
        press = false;
    });
    World().SetHook(Engine::FrameHook::Tweens, [&] { seen.push_back(input.BackKeyDown()); });
    Frame();
    press = true;
    Frame();
    Frame();
    EXPECT_THAT(seen, ElementsAre(false, true, false));
}

}  // namespace
