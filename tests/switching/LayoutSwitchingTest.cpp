/*
 * Checks components that rearrange a UI when the screen turns or when ads appear or go away. A
 * test changes the inputs, which are the screen size and the no-ads item or VIP perk, and then
 * runs frames. During those frames the tracker raises game events, and the switches answer by
 * writing their portrait or landscape values into images, rectangles, transforms, the camera and
 * layouts, which the test reads back. The fields of a switch are filled in after it is created, so
 * they have to be set before the first frame runs. The last tests cover screen and transform
 * helpers that need no events.
 */
#include <cmath>

#include "SwitchingFixture.h"
#include "engine/Render/Texture.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Camera.h"
#include "engine/World/Sprite.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchCanvasScaler.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchImageMaterial.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchImageSprite.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchObjects.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchOrthoSize.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransform.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransformAPos.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransformAPosWithBanner.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransformRelativePosition.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchSpriteLayout.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchSpriteLayoutWithBanner.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchTransformParent.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchTransformPosition.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchTransformScale.h"
#include "ui_toolkit/Adjuster/AdjusterTracker.h"
#include "ui_toolkit/Adjuster/AdjusterUndoButtonPositioner.h"
#include "ui_toolkit/Screen/ScreenHelper.h"
#include "ui_toolkit/Screen/ScreenOrientationManager.h"
#include "ui_toolkit/Screen/TransformHelper.h"
#include "ui_toolkit/Screen/ViewportPosition.h"
#include "ui_toolkit/SpriteLayout/SpriteHorizontalLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace SwitchingTests {
namespace {

using namespace UiToolkit;
using Engine::Ui::Vec2;

// The combinations of the two inputs that Apply sets. A failing case is traced by its number in
// this order, so 2 in a trace means PortraitWithBanner.
enum class Mode { Portrait, Landscape, PortraitWithBanner, LandscapeWithBanner };

// One switch of each kind, built with updateOnlyOnce so that after their first run they follow the
// inputs only through the game events.
class LayoutSwitchingTest : public SwitchingFixture {
protected:
    // No frame runs here, so a test can still take a service away before the provider first looks
    // for it, as AdsStayOffUntilBothServicesExist does.
    LayoutSwitchingTest() {
        ProvideAdsServices();
        auto& canvasObject = world.CreateObject("Canvas");
        canvasRect = &canvasObject.AddComponent<Engine::Ui::RectTransform>();
        // Same size as the portrait screen set by Apply, so a canvas unit equals a pixel there and
        // a 150 px footer lifts a rectangle by 150 units.
        canvasRect->SetSizeDelta({1080, 1920});
        world.CreateObject("Provider").AddComponent<AdjusterDataProvider>();
        world.CreateObject("Tracker").AddComponent<AdjusterTracker>();
        camera = &world.CreateObject("Camera").AddComponent<Engine::Camera>();
    }

    // Builds an object that carries one switch. With rect true it becomes a child of the canvas
    // and gets its RectTransform before the switch is added; with false it is a root object, for
    // switches that work on a plain transform or on a target assigned to them.
    template <class T>
    T& AddSwitch(const std::string& name, bool rect = true) {
        auto& object = world.CreateObject(name, rect ? &canvasRect->Owner() : nullptr);
        if (rect) object.AddComponent<Engine::Ui::RectTransform>();
        auto& added = object.AddComponent<T>();
        added.updateOnlyOnce = true;
        return added;
    }

    // Turns a mode into inputs, then runs one frame so that the tracker can report the change.
    // LandscapeWithBanner, for example, becomes 1920 x 1080 without the no-ads item.
    void Apply(Mode mode) {
        const bool landscape = mode == Mode::Landscape || mode == Mode::LandscapeWithBanner;
        const bool banner = mode == Mode::PortraitWithBanner || mode == Mode::LandscapeWithBanner;
        SetScreen(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        // A banner is up when the item is not owned, hence the negation. This relies on the VIP
        // perk not being granted, since the perk would keep ads off in the banner modes too.
        inventory->Change(!banner);
        Frames(1);
    }

    Engine::Ui::RectTransform* canvasRect = nullptr;
    Engine::Camera* camera = nullptr;
};

// Events mark changes, not states: the portrait orientation at the start raises none, and a turn
// raises one however many frames follow it.
TEST_F(LayoutSwitchingTest, TurningAndNoAdsRaiseTheirEventsOnceEach) {
    Frames(2);  // provider finds both services: ads are shown, which the tracker reports once
    EXPECT_TRUE(AdjusterDataProvider::IsAds());
    EXPECT_EQ(bus->adsEvents, std::vector{true});
    EXPECT_TRUE(bus->landscapeEvents.empty());
    SetScreen(1920, 1080);
    Frames(3);
    EXPECT_EQ(bus->landscapeEvents, std::vector{true});
    inventory->Change(true);  // "item_no_ads" bought
    // IsAds changes at once, with no frame in between, while the event is looked for after the
    // frames below.
    EXPECT_FALSE(AdjusterDataProvider::IsAds());
    Frames(3);
    EXPECT_EQ(bus->adsEvents, (std::vector{true, false}));
    vip->Grant(false);  // a plan without the perk while the item is still held
    Frames(1);
    EXPECT_EQ(bus->adsEvents.size(), 2u);
    // No frame runs between these two calls, so by the next one ads have gone from off by item to
    // off by perk, and no third event is due.
    inventory->Change(false);
    vip->Grant(true);
    Frames(1);
    EXPECT_EQ(bus->adsEvents.size(), 2u);  // the VIP perk keeps ads off
    SetScreen(1080, 1920);
    Frames(1);
    EXPECT_EQ(bus->landscapeEvents, (std::vector{true, false}));
}

TEST_F(LayoutSwitchingTest, AdsStayOffUntilBothServicesExist) {
    // Done before the first frame, so the provider starts with one service missing. That counts as
    // no ads, and this starting state raises no event.
    ServiceLocator<IVipNoAdsSource>::SetInstance(nullptr);
    Frames(5);
    EXPECT_FALSE(AdjusterDataProvider::AreAdsAllowed());
    EXPECT_TRUE(bus->adsEvents.empty());
    ServiceLocator<IVipNoAdsSource>::SetInstance(vip);
    // The provider goes on looking for the service, so it needs no restart, and the first allowed
    // state is reported as a change to true.
    Frames(2);
    EXPECT_TRUE(AdjusterDataProvider::AreAdsAllowed());
    EXPECT_EQ(bus->adsEvents, std::vector{true});
}

// Sets up the switches with their targets, then walks through the modes and compares the targets
// with a table. Each switch has values that differ between the orientations, so one that missed an
// event shows up.
TEST_F(LayoutSwitchingTest, EverySwitchKindAppliesTheModeOfTheInputs) {
    auto& material = AddSwitch<AdjusterSwitchImageMaterial>("Material");
    material.Img = material.Owner().AddComponent<Engine::Ui::Image>();
    material.InLandscape = "Felt-Landscape";
    material.InPortrait = "Felt-Portrait";

    // Built without AddSwitch because this switch is given no image, unlike the material one: the
    // Image has to be on the same object, and it is added first.
    auto& spriteObject = world.CreateObject("Sprite", &canvasRect->Owner());
    spriteObject.AddComponent<Engine::Ui::RectTransform>();
    auto& spriteImage = spriteObject.AddComponent<Engine::Ui::Image>();
    auto& sprite = spriteObject.AddComponent<AdjusterSwitchImageSprite>();
    sprite.updateOnlyOnce = true;
    sprite.sprLandscape = Engine::Ui::Sprite{};
    sprite.sprLandscape->Texture = "wide";
    sprite.sprPortrait = Engine::Ui::Sprite{};
    sprite.sprPortrait->Texture = "tall";

    auto& objects = AddSwitch<AdjusterSwitchObjects>("Objects");
    // Both objects start active, so the very first run already has to turn one of them off.
    auto& wideObject = world.CreateObject("Wide");
    auto& tallObject = world.CreateObject("Tall");
    objects.InLandscape = wideObject;
    objects.InPortrait = tallObject;

    auto& ortho = AddSwitch<AdjusterSwitchOrthoSize>("Ortho", false);
    ortho.Target = camera;
    ortho.InLandscape = 4;
    ortho.InPortrait = 7;

    auto& rect = AddSwitch<AdjusterSwitchRectTransform>("Rect");
    // The first, third and fourth groups are the anchored position, the upper anchor and the size,
    // which the loop reads back from the rectangle.
    rect.InLandscape = {{10, 20}, {0, 0}, {1, 0.5f}, {30, 40}};
    rect.InPortrait = {{-10, -20}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400}};

    auto& aPos = AddSwitch<AdjusterSwitchRectTransformAPos>("APos");
    aPos.InLandscape = {{100, 0}};
    aPos.InPortrait = {{0, 100}};

    // Each mode has its own x from 1 to 4, so a mix-up of any two modes is visible. The offsets of
    // NorthHand use the same numbers, which lets bannerX in the table serve both.
    auto& banner = AddSwitch<AdjusterSwitchRectTransformAPosWithBanner>("Banner");
    banner.InLandscape = {{1, 0}};
    banner.InPortrait = {{2, 0}};
    banner.InLandscapeWithBanner = {{3, 0}};
    banner.InPortraitWithBanner = {{4, 0}};

    auto& wideParent = world.CreateObject("WideParent", &canvasRect->Owner());
    wideParent.AddComponent<Engine::Ui::RectTransform>();
    auto& tallParent = world.CreateObject("TallParent", &canvasRect->Owner());
    tallParent.AddComponent<Engine::Ui::RectTransform>();
    // Starts under the canvas and thus under neither of the two parents, so the first run must
    // move it. The switch sits on a separate object and reaches it through Target.
    auto& moved = world.CreateObject("Moved", &canvasRect->Owner());
    auto& movedRect = moved.AddComponent<Engine::Ui::RectTransform>();
    auto& parent = AddSwitch<AdjusterSwitchTransformParent>("Parent");
    parent.Target = moved;
    parent.InLandscape = wideParent;
    parent.InPortrait = tallParent;

    auto& position = AddSwitch<AdjusterSwitchTransformPosition>("Position", false);
    position.InLandscape = {1, 2, 3};
    position.InPortrait = {-1, -2, -3};
    // The portrait scale is left unset on purpose of the comparison: the table expects its default
    // to be {1, 1, 1}.
    auto& scale = AddSwitch<AdjusterSwitchTransformScale>("Scale", false);
    scale.InLandscape = {2, 2, 1};

    auto& scalerObject = world.CreateObject("Scaler");
    auto& scaler = scalerObject.AddComponent<Engine::Ui::CanvasScaler>();
    // This switch gets no values to choose from. The table expects it to set the match to 0 in
    // portrait and to 1 in landscape.
    auto& scalerSwitch =
        scalerObject.AddComponent<Hearts::Common::AdjusterSystem::AdjusterSwitchCanvasScaler>();
    scalerSwitch.updateOnlyOnce = true;

    auto& hand = world.CreateObject("SouthHand").AddComponent<SpriteHorizontalLayout>();
    auto& handSwitch = AddSwitch<AdjusterSwitchSpriteLayout>("HandSwitch", false);
    handSwitch.Layout = hand;
    handSwitch.InLandscape = {0.2f, 0.8f, 0.1f, 1.5f};
    handSwitch.InPortrait = {0, 1, 0.05f, 0.5f};
    auto& northHand = world.CreateObject("NorthHand").AddComponent<SpriteHorizontalLayout>();
    auto& bannerHand = AddSwitch<AdjusterSwitchSpriteLayoutWithBanner>("NorthSwitch", false);
    bannerHand.Layout = northHand;
    bannerHand.InLandscape.Offset = 1;
    bannerHand.InPortrait.Offset = 2;
    bannerHand.InLandscapeWithBanner.Offset = 3;
    bannerHand.InPortraitWithBanner.Offset = 4;

    // What each orientation shows; the banner switches alone differ between the plain and banner modes.
    struct Expected {
        const char* material;
        const char* sprite;
        bool wideActive;
        float ortho;
        Vec2 rectPosition, rectMaxAnchor, rectSize, aPos;
        const Engine::GameObject* parentObject;
        Engine::Vector3 position, scale;
        float match;
        AdjusterSwitchSpriteLayout::ModeData hand;
    };
    // The initialisers follow the field order of Expected, so a field added in the middle of the
    // struct needs a value at the same place in both tables.
    const Expected tall{
        "Felt-Portrait", "tall",      false,        7,         {-10, -20}, {0.5f, 0.5f},       {300, 400},
        {0, 100},        &tallParent, {-1, -2, -3}, {1, 1, 1}, 0,          {0, 1, 0.05f, 0.5f}};
    const Expected wide{"Felt-Landscape",
                        "wide",
                        true,
                        4,
                        {10, 20},
                        {1, 0.5f},
                        {30, 40},
                        {100, 0},
                        &wideParent,
                        {1, 2, 3},
                        {2, 2, 1},
                        1,
                        {0.2f, 0.8f, 0.1f, 1.5f}};
    // The look is held by reference, so tall and wide must live as long as the cases do.
    struct Case {
        Mode mode;
        const Expected& look;
        float bannerX;
    };
    // The order covers a turn alone and a turn together with a banner change, in both directions.
    // Ending on Portrait again checks that no value of an earlier mode sticks.
    const Case cases[] = {{Mode::Portrait, tall, 2},
                          {Mode::Landscape, wide, 1},
                          {Mode::PortraitWithBanner, tall, 4},
                          {Mode::LandscapeWithBanner, wide, 3},
                          {Mode::Portrait, tall, 2}};
    // Lets the provider find the services and the switches do their one counted run before the
    // first case, so that what follows depends on the events.
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Apply(c.mode);
        EXPECT_EQ(material.Img->Material(), c.look.material);
        // An assertion that ends the test, because the next line dereferences the sprite.
        ASSERT_TRUE(spriteImage.GetSprite());
        EXPECT_EQ(spriteImage.GetSprite()->Texture, c.look.sprite);
        EXPECT_EQ(wideObject.ActiveSelf(), c.look.wideActive);
        EXPECT_EQ(tallObject.ActiveSelf(), !c.look.wideActive);
        EXPECT_EQ(camera->OrthographicSize(), c.look.ortho);
        auto* rt = rect.Owner().GetComponent<Engine::Ui::RectTransform>();
        EXPECT_EQ(rt->AnchoredPosition(), c.look.rectPosition);
        EXPECT_EQ(rt->AnchorMax(), c.look.rectMaxAnchor);
        EXPECT_EQ(rt->SizeDelta(), c.look.rectSize);
        EXPECT_EQ(aPos.Owner().GetComponent<Engine::Ui::RectTransform>()->AnchoredPosition(), c.look.aPos);
        EXPECT_EQ(banner.Owner().GetComponent<Engine::Ui::RectTransform>()->AnchoredPosition().x, c.bannerX);
        EXPECT_EQ(moved.Parent(), c.look.parentObject);
        // After a move the rectangle is expected to stretch over its new parent, with anchors from
        // corner to corner in both orientations.
        EXPECT_EQ(movedRect.AnchorMin(), (Vec2{0, 0}));
        EXPECT_EQ(movedRect.AnchorMax(), (Vec2{1, 1}));
        const auto local = Engine::Transform::Of(position.Owner()).LocalPosition();
        EXPECT_EQ(local.x, c.look.position.x);
        EXPECT_EQ(local.z, c.look.position.z);
        EXPECT_EQ(Engine::Transform::Of(scale.Owner()).LocalScale().x, c.look.scale.x);
        EXPECT_EQ(scaler.MatchWidthOrHeight(), c.look.match);
        EXPECT_EQ(hand.AnchorSizeMin, c.look.hand.AnchorSizeMin);
        EXPECT_EQ(hand.AnchorSizeMax, c.look.hand.AnchorSizeMax);
        EXPECT_EQ(hand.Anchor, c.look.hand.Anchor);
        EXPECT_EQ(hand.Offset, c.look.hand.Offset);
        EXPECT_EQ(northHand.Offset, c.bannerX);
    }
    // The updates came through the events: each switch ran its counted update only once.
    EXPECT_EQ(rect.UpdateCount(), 1);
    // The screen starts in portrait and the first case keeps it so; the other four cases each turn
    // it, which makes four events.
    EXPECT_EQ(bus->landscapeEvents.size(), 4u);
}

// The factor {0, 1} applies the footer height to y alone: 40 + 150 * 1 = 190. Ads are shown at the
// start, so the banner mode is the one in force.
TEST_F(LayoutSwitchingTest, BannerModifierLiftsByTheFooterInCanvasUnits) {
    auto& banner = AddSwitch<AdjusterSwitchRectTransformAPosWithBanner>("Banner");
    banner.InPortraitWithBanner = {{0, 40}};
    // The same position as with the banner, so the difference between the two results is the lift
    // and nothing else.
    banner.InPortrait = {{0, 40}};
    banner.UseFooterBannerModifier = true;
    banner.FooterBannerModifier = {0, 1};
    banner.CanvasRectTransform = canvasRect;
    BannerHeightProvider::SetFooterHeight(150);
    Frames(2);
    auto* rect = banner.Owner().GetComponent<Engine::Ui::RectTransform>();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 190);
    inventory->Change(true);  // no ads: the plain mode without the lift
    Frames(1);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40);
}

// Leaves updateOnlyOnce at its default, so the switches run in each frame and can follow the
// inputs without events. Missing targets must not stop a run: it is still counted, but changes
// nothing.
TEST_F(LayoutSwitchingTest, SwitchesWithoutABusOrTargetStillRunOrDoNothing) {
    ServiceLocator<IGameEventBus>::SetInstance(nullptr);
    auto& object = world.CreateObject("Loose");
    auto& position = object.AddComponent<AdjusterSwitchTransformPosition>();
    position.InLandscape = {5, 0, 0};
    // The next three lack what they act on: a camera, a RectTransform on their own object, and the
    // objects to move.
    auto& ortho = world.CreateObject("NoCamera").AddComponent<AdjusterSwitchOrthoSize>();
    auto& rect = world.CreateObject("Plain").AddComponent<AdjusterSwitchRectTransform>();
    auto& parent = world.CreateObject("NoTargets").AddComponent<AdjusterSwitchTransformParent>();
    Frames(1);
    SetScreen(1920, 1080);
    Frames(1);  // per-frame runs follow the turn without any event
    EXPECT_EQ(Engine::Transform::Of(object).LocalPosition().x, 5);
    // Start and the per-frame run both count in the first frame.
    EXPECT_EQ(ortho.UpdateCount(), 3);
    EXPECT_EQ(rect.UpdateCount(), 3);
    EXPECT_EQ(parent.UpdateCount(), 3);
    // The size the camera was created with: the ortho switch ran three times but had no Target to
    // write to.
    EXPECT_EQ(camera->OrthographicSize(), 5);
}

TEST_F(LayoutSwitchingTest, UndoButtonStaysLevelWithTheNamePlate) {
    auto& canvasRoot = world.CreateObject("Overlay");
    canvasRoot.AddComponent<Engine::Ui::RectTransform>();
    canvasRoot.AddComponent<Engine::Ui::Canvas>().SetScreenSize({1080, 1920});
    auto& badge = world.CreateObject("SouthBadge");
    // The view is 10 units high over 1920 px, which is 192 px to a unit, and y = -4 lies one unit
    // above its lower edge at -5.
    Engine::Transform::Of(badge).SetPosition({2, -4, 0});  // 192 px above the bottom of the screen
    auto& buttonObject = world.CreateObject("Undo", &canvasRoot);
    auto& button = buttonObject.AddComponent<Engine::Ui::RectTransform>();
    auto& positioner =
        buttonObject.AddComponent<Hearts::Common::AdjusterSystem::AdjusterUndoButtonPositioner>();
    positioner.playerBadge = Engine::Transform::Of(badge);
    positioner.offset = {20, 30};
    positioner.updateOnlyOnce = true;
    Frames(1);
    // The canvas's local origin is its centre, 960 px up.
    EXPECT_NEAR(button.AnchoredPosition().x, 20, 1e-3);
    // The height of the badge in pixels, taken from the centre of the canvas, plus the offset:
    // -738. In x the button gets the offset of 20 alone, and the badge's x of 2 plays no part.
    EXPECT_NEAR(button.AnchoredPosition().y, 192 - 960 + 30, 1e-3);
    Engine::Transform::Of(badge).SetPosition({2, 0, 0});
    Frames(1);
    EXPECT_NEAR(button.AnchoredPosition().y, 192 - 960 + 30, 1e-3);  // only once: it waits to be told
    // Works at once, without a frame. The badge now lies at the middle of the screen, so 960 - 960
    // leaves just the offset of 30.
    positioner.Recalculate();
    EXPECT_NEAR(button.AnchoredPosition().y, 30, 1e-3);
}

TEST_F(LayoutSwitchingTest, RotateArrayMovesTheLastElementToTheFrontPerPass) {
    using Relative = Hearts::Common::AdjusterSystem::AdjusterSwitchRectTransformRelativePosition;
    // The rotation is a count of passes. Four passes over four letters come round to the start,
    // and zero or a negative count makes no pass, so -3 does not rotate the other way.
    for (auto [rotation, expected] : {std::pair{1, std::array{'d', 'a', 'b', 'c'}},
                                      {2, std::array{'c', 'd', 'a', 'b'}},
                                      {4, std::array{'a', 'b', 'c', 'd'}},
                                      {0, std::array{'a', 'b', 'c', 'd'}},
                                      {-3, std::array{'a', 'b', 'c', 'd'}}}) {
        // A fresh array for each case, since RotateArray changes its argument in place.
        std::array letters{'a', 'b', 'c', 'd'};
        Relative::RotateArray(letters, rotation);
        EXPECT_EQ(letters, expected) << rotation;
    }
}

// A camera canvas over the 1080 x 1920 screen, 192 canvas units to a world unit; a hand of three 1 x 1.4
// cards whose row line lies at y = -4.
TEST_F(LayoutSwitchingTest, RelativePositionPlacesTheRectangleBelowTheHand) {
    camera->SetOrthographicSize(5);
    camera->SetPixelSize(1080, 1920);
    auto& canvasObject = world.CreateObject("CameraCanvas");
    canvasObject.AddComponent<Engine::Ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<Engine::Ui::Canvas>();
    canvas.SetRenderMode(Engine::Ui::RenderMode::ScreenSpaceCamera);
    canvas.SetCamera(camera);
    canvas.SetScreenSize({1080, 1920});
    auto& handObject = world.CreateObject("South");
    // 100 x 140 px at 100 px to a unit gives the card size of 1 x 1.4, so half a card is 0.7 high.
    const auto texture = Engine::Texture::Filled(100, 140, {});
    for (int i = 0; i < 3; ++i) {
        auto& card = world.CreateObject("Card" + std::to_string(i), &handObject);
        card.AddComponent<Engine::SpriteRenderer>().SetSprite(
            Engine::Sprite("card", texture, {0, 0, 100, 140}, 100));
        card.AddComponent<SpriteLayoutElement>();
    }
    auto& hand = handObject.AddComponent<SpriteHorizontalLayout>();
    // Nine tenths of the way down a view that reaches from 5 to -5: 5 - 0.9 * 10 = -4.
    hand.Anchor = 0.9f;
    hand.Pivot = 0.5f;
    hand.GetPositions();
    // The expected positions below are all built on this line, so the test stops here if it is
    // off.
    ASSERT_NEAR(hand.GetCentrePointOfContentPivot().y, -4, 1e-4);

    using Relative = Hearts::Common::AdjusterSystem::AdjusterSwitchRectTransformRelativePosition;
    auto& panelObject = world.CreateObject("PassArrow", &canvasObject);
    auto& panel = panelObject.AddComponent<Engine::Ui::RectTransform>();
    panel.SetSizeDelta({192, 192});  // one world unit: half height 0.5
    auto& relative = panelObject.AddComponent<Relative>();
    relative.spriteAxisLayout = hand;
    relative.offsetPixels = 19.2f;  // 0.1 units over the camera's height
    // The top edge of the panel is the one that faces the hand, so the panel goes below the cards.
    relative.attachmentPoint = Relative::Positions::Top;
    Frames(2);
    EXPECT_NEAR(relative.OffsetInUnits, 0.1f, 1e-5);
    EXPECT_NEAR(relative.HalfSize().y, 0.5f, 1e-4);
    // From the row line down: half a card, the gap, then half the panel, since the position read
    // is the panel's centre. That gives -5.3.
    EXPECT_NEAR(panel.WorldPosition().y, -4 - (0.7f + 0.1f + 0.5f), 1e-3);
    EXPECT_NEAR(panel.WorldPosition().x, hand.GetCentrePointOfContentPivot().x, 1e-3);
}

// No layout is assigned, and the canvas object has no Canvas component that could supply a camera.
// The measurements are still taken, but the position set before the frames must survive.
TEST_F(LayoutSwitchingTest, RelativePositionWithoutAHandOrCameraLeavesTheRectangle) {
    using Relative = Hearts::Common::AdjusterSystem::AdjusterSwitchRectTransformRelativePosition;
    auto& relative = AddSwitch<Relative>("PassArrow");
    relative.offsetPixels = 100;
    auto* rect = relative.Owner().GetComponent<Engine::Ui::RectTransform>();
    rect->SetAnchoredPosition({7, 8});
    Frames(2);
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{7, 8}));
    // The modifier comes from the main camera at start: 1 px over its 1080 px width.
    EXPECT_NEAR(relative.PixelToUnitsModifier, 10.0f / 1080, 1e-6);
    // The view height of 10 units is spread over 1080 px here, so 100 px come to about 0.926
    // units.
    EXPECT_NEAR(relative.OffsetInUnits, 100 * 10.0f / 1080, 1e-5);
    // No size was set, so this is half of the rectangle's initial 100 x 100.
    EXPECT_NEAR(relative.HalfSize().x, 50, 1e-4);
    EXPECT_NEAR(relative.HalfSize().y, 50, 1e-4);
}

// Landscape needs a width greater than the height, so 1000 x 1000 is not landscape. The spacing
// widgets in SmallWidgetsTest.cpp treat a square the other way round.
TEST_F(LayoutSwitchingTest, SquareScreenIsPortrait) {
    for (auto [width, height, landscape] :
         {std::tuple{1080, 1920, false}, {1920, 1080, true}, {1000, 1000, false}}) {
        // No frame runs before the check: IsLandscape follows the screen size directly.
        SetScreen(width, height);
        EXPECT_EQ(AdjusterDataProvider::IsLandscape(), landscape) << width << "x" << height;
    }
}

// The way the device is held at the start must not matter, so each profile is tried as it comes
// and with its sides swapped.
TEST_F(LayoutSwitchingTest, PhonesLockToPortraitAndTabletsToLandscape) {
    struct Case {
        const char* profile;
        bool turnedFirst;
        Platform::ScreenOrientation orientation;
        bool wide;
    };
    for (const Case& c : {Case{"phone", false, Platform::ScreenOrientation::Portrait, false},
                          Case{"phone", true, Platform::ScreenOrientation::Portrait, false},
                          Case{"tablet", false, Platform::ScreenOrientation::LandscapeLeft, true},
                          Case{"tablet", true, Platform::ScreenOrientation::LandscapeLeft, true}}) {
        SCOPED_TRACE(std::string(c.profile) + (c.turnedFirst ? " turned" : ""));
        UseProfile(c.profile);
        if (c.turnedFirst) std::swap(device->ScreenWidth, device->ScreenHeight);
        // The lock takes effect while the component is being added, as the checks follow without a
        // frame.
        auto& manager = world.CreateObject("Orientation").AddComponent<ScreenOrientationManager>();
        EXPECT_EQ(device->Orientation, c.orientation);
        // The device's sides are swapped back as well, so layout code that compares width and
        // height agrees with the lock.
        EXPECT_EQ(device->ScreenWidth > device->ScreenHeight, c.wide);
        EXPECT_EQ(manager.AutorotateToPortrait(), !c.wide);
        EXPECT_EQ(manager.AutorotateToLandscapeLeft(), c.wide);
        // A tablet may still turn between the two landscape sides, although it is put into
        // LandscapeLeft first.
        EXPECT_EQ(manager.AutorotateToLandscapeRight(), c.wide);
        EXPECT_FALSE(manager.AutorotateToPortraitUpsideDown());
    }
}

TEST_F(LayoutSwitchingTest, ScreenHelperMeasures) {
    camera->SetOrthographicSize(5);
    camera->SetPixelSize(1080, 1920);
    // The flag picks the side that the view height of 10 units is divided by: false gives 100 * 10
    // / 1920, true gives 100 * 10 / 1080.
    EXPECT_NEAR(ScreenHelper::ConvertPixelsToUnits(world, 100, false), 0.5208333f, 1e-5);
    EXPECT_NEAR(ScreenHelper::ConvertPixelsToUnits(world, 100, true), 0.9259259f, 1e-5);
    const auto size = ScreenHelper::GetScreenWorldSize(world);
    EXPECT_NEAR(size.y, 10, 1e-4);
    EXPECT_NEAR(size.x, 10 * 1080.0f / 1920, 1e-4);
    // 1080 x 1920 at 420 dpi
    EXPECT_NEAR(ScreenHelper::GetDeviceDiagonalSizeInInches(), std::hypot(1080 / 420.0, 1920 / 420.0), 1e-4);
    // No frame runs after this, so the helper must already find no camera, and it then returns 0.
    // The fixture's camera pointer must not be used from here on.
    world.Destroy(camera->Owner());
    EXPECT_EQ(ScreenHelper::ConvertPixelsToUnits(world, 100, false), 0);
}

TEST_F(LayoutSwitchingTest, ViewportPositionFollowsTheMainCameraEveryFrame) {
    camera->SetOrthographicSize(5);
    camera->SetPixelSize(1080, 1920);
    auto& deck = world.CreateObject("Deck");
    auto& pinned = deck.AddComponent<ViewportPosition>();
    // The middle of the lower edge of the view. The third number is the world z that the object
    // ends up at, as the check for -2 shows.
    pinned.ViewportPos = {0.5f, 0, -2};
    Frames(1);
    // Cam was not assigned, so the component has picked up the main camera by itself in the first
    // frame.
    EXPECT_EQ(pinned.Cam.Get(), camera);
    auto position = Engine::Transform::Of(deck).Position();
    EXPECT_NEAR(position.x, 0, 1e-4);
    EXPECT_NEAR(position.y, -5, 1e-4);
    EXPECT_NEAR(position.z, -2, 1e-4);
    camera->SetOrthographicSize(7);  // a landscape switch of the camera size
    Frames(1);
    EXPECT_NEAR(Engine::Transform::Of(deck).Position().y, -7, 1e-4);
}

// The parent is shifted by 10 in x so that world and local coordinates differ and a helper that
// mixed them up would fail.
TEST_F(LayoutSwitchingTest, TransformHelperSetsWorldCoordinatesAndClearsChildren) {
    auto& root = world.CreateObject("Root");
    Engine::Transform::Of(root).SetPosition({10, 0, 0});
    auto& keep = world.CreateObject("Keep", &root);
    world.CreateObject("A", &root);
    world.CreateObject("B", &root);
    auto& child = Engine::Transform::Of(keep);
    TransformHelper::SetXY(child, 1, 2);
    TransformHelper::SetZ(child, -3);
    EXPECT_NEAR(child.Position().x, 1, 1e-5);
    // World x 1 under a parent at 10 is local -9. The call to SetZ in between must leave x as it
    // was.
    EXPECT_NEAR(child.LocalPosition().x, -9, 1e-5);
    EXPECT_NEAR(child.Position().z, -3, 1e-5);
    // The second argument is the child to spare. The frame that follows lets the removal finish
    // before the children are counted.
    TransformHelper::RemoveAllChilds(root, &keep);
    Frames(1);
    ASSERT_EQ(root.Children().size(), 1u);
    EXPECT_EQ(root.Children()[0], &keep);
}

}  // namespace
}  // namespace SwitchingTests
