/*
 * Checks which object receives a press, drag or drop, and in what order the events arrive. Tests
 * lay out boxes, attach handlers that write to one shared journal, feed pointer events through the
 * event system and compare the exact list. The target is the topmost UI graphic under the pointer,
 * from which an event climbs to the nearest ancestor able to handle it. When no graphic is hit,
 * the press goes to colliders in the world and stays with them until release.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IDropHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Input/IPointerDownHandler.h"
#include "engine/Input/IPointerUpHandler.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/Camera.h"
#include "engine/World/Transform.h"

using namespace Engine::Ui;
using Engine::PointerEventData;
using ::testing::ElementsAre;

namespace {

// Writes every pointer event its object gets to a journal.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IDropHandler {
    ENGINE_TYPE_NAME("Tests.Recorder")

public:
    // Recorders in a test share the fixture's journal by reference, so entries from different
    // objects keep their true order.
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
    // Adds the dragged object's name, so a test can tell that the drop target learned what was
    // dropped on it; without a dragged object it writes "none".
    void OnDrop(const PointerEventData& data) override {
        Note("drop " + (data.pointerDrag ? data.pointerDrag->Name() : std::string("none")));
    }

private:
    void Note(const std::string& what) { journal_.push_back(Owner().Name() + " " + what); }
    std::vector<std::string>& journal_;
};

// Clicks only, so drops and drags are not in its journal.
class Clicks : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_TYPE_NAME("Tests.Clicks")

public:
    explicit Clicks(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerClick(const PointerEventData&) override { journal_.push_back(Owner().Name() + " click"); }

private:
    std::vector<std::string>& journal_;
};

class EventSystemTest : public UiSceneFixture {
protected:
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, ClickIsDownAndUpOnTheSameTargetWithoutADrag) {
    Box("A", 100, 100, 200, 100).AddComponent<Recorder>(journal);
    Box("B", 400, 100, 200, 100).AddComponent<Clicks>(journal);
    Tap({150, 150});
    EXPECT_THAT(journal, ElementsAre("A down", "A up", "A click"));
    journal.clear();
    events.PointerPressed({150, 150});
    // Box A spans x 100 to 300 and B spans 400 to 600, so press and release hit different targets
    // and neither is clicked. A still gets its up event, because that goes to the object that was
    // pressed.
    events.PointerReleased({450, 150});  // released over another button
    EXPECT_THAT(journal, ElementsAre("A down", "A up"));
    journal.clear();
    events.PointerPressed({150, 150});
    // A Recorder also handles drags, so a longer move would begin one; these 5 units don't, and
    // the click survives.
    events.PointerMoved({155, 150});  // within the drag threshold
    events.PointerReleased({155, 150});
    EXPECT_THAT(journal, ElementsAre("A down", "A up", "A click"));
}

// A panel shrunk to nothing (closed by scaling it to 0) takes no press, nor do the graphics on it.
TEST_F(EventSystemTest, AGraphicScaledToNothingTakesNoPress) {
    auto& under = Box("Under", 100, 100, 200, 100);
    under.AddComponent<Recorder>(journal);
    auto& closed = Box("Closed", 100, 100, 200, 100);
    // Has the same box as its parent, so (150, 150) lies on Under, Closed and Child alike, with
    // Child on top. Only the parent is scaled, which shows that the scale reaches its children.
    auto& child = Box("Child", 100, 100, 200, 100, &closed);
    child.AddComponent<Recorder>(journal);
    closed.GetComponent<RectTransform>()->SetLocalScale({0, 0});
    Tap({150, 150});
    // The second tap is the control: at full scale the same point hits Child, so the scale alone
    // let the first press through to Under.
    closed.GetComponent<RectTransform>()->SetLocalScale({1, 1});
    Tap({150, 150});
    EXPECT_THAT(journal, ElementsAre("Under down", "Under up", "Under click", "Child down", "Child up", "Child click"));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandlerAbove) {
    auto& panel = Box("Panel", 100, 100, 400, 400);
    panel.AddComponent<Clicks>(journal);
    // Covers the tapped point but has no handler, so the click has to climb to the panel.
    Box("Label", 120, 120, 100, 50, &panel);
    Tap({130, 130});
    EXPECT_THAT(journal, ElementsAre("Panel click"));
}

TEST_F(EventSystemTest, DragGoesToTheDragSourceAndDropsOnTheTargetWithTheDraggedObject) {
    Box("Card", 100, 100, 100, 100).AddComponent<Recorder>(journal);
    Box("Slot", 600, 100, 100, 100).AddComponent<Recorder>(journal);
    // The slot gets the drop but none of the drag events, which stay with the card. The source
    // hears up before the drop and end after it, so the drag's end can rely on the drop having
    // been handled.
    Drag({150, 150}, {650, 150});
    EXPECT_THAT(journal,
                ElementsAre("Card down", "Card begin", "Card drag", "Card drag", "Card up", "Slot drop Card",
                            "Card end"));  // released elsewhere: no click
}

TEST_F(EventSystemTest, TopmostGraphicWinsByCanvasOrderAndSiblingOrder) {
    Box("Under", 100, 100, 300, 300).AddComponent<Clicks>(journal);
    Box("Over", 200, 200, 300, 300).AddComponent<Clicks>(journal);
    // The point (250, 250) lies in both boxes, and the later sibling is drawn on top, so it wins.
    Tap({250, 250});
    EXPECT_THAT(journal, ElementsAre("Over click"));

    auto& popupCanvasObject = World().CreateObject("Popup Canvas");
    popupCanvasObject.AddComponent<RectTransform>();
    auto& popupCanvas = popupCanvasObject.AddComponent<Canvas>();
    // Same size as the fixture's screen, so one pointer position means the same point on both
    // canvases.
    popupCanvas.SetScreenSize({kScreen, kScreen});
    popupCanvas.SetSortingOrder(100);
    Box("Popup", 0, 0, 300, 300, &popupCanvasObject).AddComponent<Clicks>(journal);
    journal.clear();
    Tap({250, 250});
    EXPECT_THAT(journal, ElementsAre("Popup click"));

    // Only the order changes, and the popup now loses to a graphic on the main canvas: canvas
    // order is compared before sibling order.
    popupCanvas.SetSortingOrder(-1);
    journal.clear();
    Tap({250, 250});
    EXPECT_THAT(journal, ElementsAre("Over click"));
}

TEST_F(EventSystemTest, OverlayCanvasesLieOverCameraCanvasesWhateverTheirOrder) {
    auto& cameraObject = World().CreateObject("Main Camera");
    cameraObject.AddComponent<Engine::Transform>().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetPixelSize(1000, 1000);
    auto& panelsObject = World().CreateObject("Panels");
    panelsObject.AddComponent<RectTransform>();
    auto& panels = panelsObject.AddComponent<Canvas>();
    panels.SetScreenSize({kScreen, kScreen});
    panels.SetRenderMode(RenderMode::ScreenSpaceCamera);
    panels.SetCamera(&camera);
    panels.SetSortingOrder(500);
    Box("Camera Panel", 100, 100, 300, 300, &panelsObject).AddComponent<Clicks>(journal);
    Box("Overlay Panel", 200, 200, 300, 300).AddComponent<Clicks>(journal);
    Tap({250, 250});
    // This point lies only on the camera panel. Its click shows that the panel can be hit, so in
    // the first tap it really lost to the overlay despite its order of 500.
    Tap({150, 150});
    EXPECT_THAT(journal, ElementsAre("Overlay Panel click", "Camera Panel click"));
}

TEST_F(EventSystemTest, AGraphicWithoutHandlersBlocksUnlessItLetsPressesThrough) {
    Box("Button", 100, 100, 200, 100).AddComponent<Clicks>(journal);
    auto& curtain = Box("Curtain", 0, 0, 1000, 1000);
    Tap({150, 150});
    EXPECT_TRUE(journal.empty());

    auto& group = curtain.AddComponent<CanvasGroup>();
    // The curtain still covers the button, but its group now lets presses pass to what lies
    // beneath.
    group.SetBlocksRaycasts(false);
    Tap({150, 150});
    EXPECT_THAT(journal, ElementsAre("Button click"));

    // Blocking is switched back on first, so only the image's own raycast setting can explain the
    // second click.
    group.SetBlocksRaycasts(true);
    curtain.GetComponent<Image>()->SetRaycastTarget(false);
    Tap({150, 150});
    EXPECT_THAT(journal, ElementsAre("Button click", "Button click"));

    // Takes the whole canvas out of hit testing, so the button can't be found either and the
    // journal stays at two entries.
    canvas.SetRaycasterEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(events.RaycastUi({150, 150}), nullptr);
}

TEST_F(EventSystemTest, UiWinsOverWorldCollidersAndMissesFallThroughToThem) {
    auto& cameraObject = World().CreateObject("Main Camera");
    cameraObject.AddComponent<Engine::Transform>().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<Engine::Camera>().SetPixelSize(1000, 1000);
    World().CreateObject("Input").AddComponent<Engine::InputSystem>();
    auto& table = World().CreateObject("Table");
    table.AddComponent<Engine::Transform>();
    table.AddComponent<Engine::BoxCollider2D>().SetSize({10, 10});  // the whole view
    table.AddComponent<Recorder>(journal);
    // Has no handlers, yet a press on it must not reach the table behind it.
    Box("Panel", 100, 100, 200, 200);

    Tap({150, 150});
    EXPECT_TRUE(journal.empty());
    Tap({600, 600});
    EXPECT_THAT(journal, ElementsAre("Table down", "Table up", "Table click"));
    EXPECT_FALSE(events.IsPointerDown());

    // A press that began on the world keeps going there; released over the panel it drops on nothing.
    journal.clear();
    events.PointerPressed({600, 600});
    EXPECT_TRUE(events.PressWentToWorld());
    // Passes the drag threshold, so this one move gives both begin and the first drag. The next
    // move ends over the panel but still goes to the table, since the target was settled at the
    // press.
    events.PointerMoved({400, 400});
    events.PointerMoved({150, 150});
    events.PointerReleased({150, 150});
    EXPECT_THAT(journal, ElementsAre("Table down", "Table begin", "Table drag", "Table drag", "Table up",
                                     "Table end"));
    // Released over the table itself, the drag drops there (and, as the input system has it, clicks).
    journal.clear();
    // Unlike a drag between UI boxes, this one starts and ends on the same collider, so the click
    // comes as well, ahead of the drop.
    Drag({600, 600}, {700, 700});
    EXPECT_THAT(journal, ElementsAre("Table down", "Table begin", "Table drag", "Table drag", "Table up",
                                     "Table click", "Table drop Table", "Table end"));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheRoutingGoesOn) {
    auto& button = Box("Button", 100, 100, 200, 100).AddComponent<Button>();
    int clicks = 0;
    // Added first, so the count of 1 shows that the listener after it still ran. The exception
    // ends up in the log instead of leaving Tap.
    button.OnClick().AddListener([] { throw std::runtime_error("listener failed"); });
    button.OnClick().AddListener([&] { ++clicks; });
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Failures().size(), 1u);
}

}  // namespace
