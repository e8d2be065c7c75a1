/*
 * Builds two views that show other games as icons: a mini store on a canvas of its own and a
 * scrolling strip inside a given parent. Each builder makes the objects first, then adds the
 * components that fill, lay out, animate and open the view, and hands them the objects they work
 * on. Icons are not made here; the factories get a template that builds one under a given parent.
 * Both roots stay inactive until the wiring is done, so the components wake with their fields set.
 */
#include "screens/crosspromo/CrossPromoPanelsArt.h"

#include <memory>

#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelFactory.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelInitializer.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelInitializer.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelLayout.h"
#include "Tarrow/Native/Native.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiTemplate.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "engine/World.h"
#include "screens/crosspromo/CrossPromoLook.h"
#include "screens/crosspromo/CrossPromoMoreGamesController.h"
#include "screens/crosspromo/UiSquareByHeight.h"
#include "screens/panels/PanelArt.h"

namespace Hearts {

namespace L = CrossPromoLook;
using namespace Engine::Ui;
namespace Store = Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore;
namespace Strips = Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel;

namespace {

// Placed by its parent's layout group only when `laidOut`.
Engine::GameObject& Floating(PanelArt& art, const std::string& name, Engine::GameObject& parent, Vec2 anchor, Vec2 size,
                             Vec2 pivot) {
    auto& object = art.Box(name, parent, anchor, size);
    PanelArt::Rect(object).SetPivot(pivot);
    // Opts out of a layout group on the parent, so that the anchor, size and pivot given here stay
    // in force.
    object.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    return object;
}

// A plain tile until the game's picture arrives; square in whatever box it gets.
Image& Picture(PanelArt& art, Engine::GameObject& holder, float radius) {
    auto& picture = art.Node("Icon", holder);
    picture.AddComponent<UiSquareByHeight>();
    return art.Shape(picture, L::Tile, radius);
}

// Takes `art` by value because the template's lambda holds a const copy, while the drawing helpers
// need one they can change.
Engine::GameObject& StoreIcon(PanelArt art, Engine::GameObject& parent) {
    auto& root = art.Node("AppIcon", parent);
    // The clear shape gives the button a target graphic over the whole icon, name included,
    // without drawing anything.
    auto& face = art.Shape(root, PanelArt::Clear, 0, true);
    auto& button = root.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    auto& column = root.AddComponent<VerticalLayoutGroup>();
    // The column sets the width and height of the picture holder and the name, but stretches only
    // the width. Their heights come from the two layout elements, which are handed to the icon
    // component below.
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    auto& holder = art.Node("IconHolder", root);
    auto& iconElement = holder.AddComponent<LayoutElement>();
    auto& picture = Picture(art, holder, L::TileRadius);
    auto& nameBox = art.Node("AppName", root);
    auto& nameElement = nameBox.AddComponent<LayoutElement>();
    // Blank until the icon is given its game; the text then shrinks to fit, between 12 and 44.
    auto& name = art.Caption(nameBox, "", L::NameMaxSize, L::Name);
    name.SetAutoSize(true, L::NameMinSize, L::NameMaxSize);
    auto& icon = root.AddComponent<Store::UiMiniStoreAppIconButton>();
    icon.icon = &picture;
    icon.button = &button;
    icon.appName = &name;
    icon.appNameRect = &PanelArt::Rect(nameBox);
    icon.LEIcon = &iconElement;
    icon.LEText = &nameElement;
    return root;
}

// The object must have its size already: the corner radius is half its height, so a 96-pixel
// square gets 48 and becomes a circle. On an object without a size the corners would stay square.
Button& RoundButton(PanelArt& art, Engine::GameObject& object, const std::string& caption, float textSize) {
    auto& image = art.Shape(object, L::CloseFill, PanelArt::Rect(object).SizeDelta().y / 2, true);
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    auto& face = art.Node("Label", object);
    PanelArt::Rect(face).Stretch();
    art.Caption(face, caption, textSize, PanelArt::White).SetBold(true);
    return button;
}

// Like the round button but with a clear face, so only the cross is seen. The object's own size
// does not matter here, and the mini store passes it in with none.
Button& TapToClose(PanelArt& art, Engine::GameObject& object) {
    auto& image = art.Shape(object, PanelArt::Clear, 0, true);
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    auto& face = art.Node("Label", object);
    PanelArt::Rect(face).Stretch();
    art.Caption(face, "\u2715", L::TapTextSize, L::TapText);
    return button;
}

// A horizontally scrolling row of icons on `view`, growing with them.
HorizontalLayoutGroup& ScrollRow(PanelArt& art, Engine::GameObject& view, bool fillHeight) {
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    auto& row = art.Node("Row", view);
    auto& rowRect = PanelArt::Rect(row);
    // Pinned to the left edge over the full height of the view; the width is left to the size
    // fitter below, so the row grows to the right as icons are added.
    rowRect.SetAnchors({0, 0}, {0, 1});
    rowRect.SetPivot({0, 0.5f});
    rowRect.SetSizeDelta({0, 0});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    // Widths are left to the icons in both uses. With `fillHeight` the row also stretches them to
    // its own height, as the strip wants; otherwise they keep theirs, as in the mini store.
    group.SetChildControlSize(false, fillHeight);
    group.SetChildForceExpand(false, fillHeight);
    row.AddComponent<ContentSizeFitter>().SetHorizontalFit(FitMode::PreferredSize);
    scroll.SetContent(&rowRect);
    return group;
}

// By value for the same reason as the store icon. The picture fills the whole root and the name is
// added after it, so the name lies over the picture's lower edge.
Engine::GameObject& StripIcon(PanelArt art, Engine::GameObject& parent) {
    auto& root = art.Node("AppIcon", parent);
    auto& face = art.Shape(root, PanelArt::Clear, 0, true);
    auto& button = root.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    auto& holder = art.Node("GameIconParent", root);
    PanelArt::Rect(holder).Stretch();
    auto& shadowBox = art.Node("Shadow", holder);
    shadowBox.AddComponent<UiSquareByHeight>();
    auto& shadow = art.Shape(shadowBox, L::Shadow, L::StripTileRadius);
    auto& shadowPlace = art.Node("ShadowPlace", holder);
    // The insets come to 16, 18, 4 and 2. Opposite sides still add up to 20, like the picture's 10
    // and 10, so the shadow keeps the picture's size and is only shifted by 6 and -8.
    PanelArt::Rect(shadowPlace).Stretch(L::StripIconInset + L::ShadowOffset.x, L::StripIconInset - L::ShadowOffset.y,
                                        L::StripIconInset - L::ShadowOffset.x, L::StripIconInset + L::ShadowOffset.y);
    // Moved into the shifted box so that its square is measured there. This box was made before
    // the picture's, which keeps the shadow underneath.
    shadowBox.SetParent(&shadowPlace);
    auto& iconPlace = art.Node("IconPlace", holder);
    PanelArt::Rect(iconPlace).Stretch(L::StripIconInset, L::StripIconInset, L::StripIconInset, L::StripIconInset);
    auto& picture = Picture(art, iconPlace, L::StripTileRadius);
    auto& nameBox = art.Node("AppName", root);
    auto& nameRect = PanelArt::Rect(nameBox);
    // A band along the bottom edge, as wide as the icon and as high as the largest font size, 26;
    // with the pivot at the bottom it extends upwards.
    nameRect.SetAnchors({0, 0}, {1, 0});
    nameRect.SetPivot({0.5f, 0});
    nameRect.SetSizeDelta({0, L::StripNameMax});
    auto& name = art.Caption(nameBox, "", L::StripNameMax, L::StripName);
    auto& icon = root.AddComponent<Strips::UiMoreGamesAppIconButton>();
    icon.icon = &picture;
    icon.shadow = &shadow;
    icon.button = &button;
    icon.appName = &name;
    icon.GameIconParent = &PanelArt::Rect(holder);
    // Given as a range, and not fixed on the caption, because the icon component picks the size.
    icon.MinMaxFontSize = {L::StripNameMin, L::StripNameMax};
    return root;
}

}  // namespace

CrossPromoPanelsArt::MiniStore CrossPromoPanelsArt::BuildMiniStore(Engine::World& world, const Engine::Font* font,
                                                                   Tweens tweens) {
    PanelArt art(world, font);
    // The screen size is read once, while building, and there is no scaler on this canvas: one
    // unit is one pixel.
    const auto device = Tarrow::Native::Device();
    // Built inactive: the panel finds its siblings when it is created.
    auto& root = world.CreateObject("MiniStorePanel", nullptr, false);
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(L::MiniStoreCanvasOrder);
    canvas.SetScreenSize({static_cast<float>(device.ScreenWidth), static_cast<float>(device.ScreenHeight)});

    // Made first, so that it lies under the boxes that follow.
    auto& background = art.Node("Background", root);
    PanelArt::Rect(background).Stretch();
    art.Shape(background, L::Dim, 0, true);
    auto& container = art.Node("Container", root);
    PanelArt::Rect(container).Stretch();
    // Has no size yet; its rect is handed to the layout and animation components below.
    auto& content = art.Box("Content", container, PanelArt::Middle, {0, 0});
    art.Shape(content, L::PanelFill, L::PanelRadius, true);
    auto& grid = art.Node("Grid", content);
    PanelArt::Rect(grid).Stretch();
    // The mask sits on the grid and not on the content box, as the close button and the arrows
    // reach over the box's edge and would be cut off.
    grid.AddComponent<RectMask>();
    auto& gridGroup = grid.AddComponent<GridLayoutGroup>();
    gridGroup.SetChildAlignment(TextAnchor::UpperCenter);
    gridGroup.SetPadding({L::GridSideInset, L::GridSideInset, 0, 0});
    gridGroup.SetSpacing({0, L::GridRowGap});
    // Its middle lies on the box's corner, so 48 of its 96 pixels stick out on either axis.
    auto& close = Floating(art, "Close", content, PanelArt::TopRight, {L::CloseSize, L::CloseSize}, PanelArt::Middle);
    auto& closeButton = RoundButton(art, close, "\u2715", L::CloseTextSize);
    // Anchored to the bottom edge with its pivot at the top, so it hangs below the box.
    auto& tap = Floating(art, "TapToClose", content, PanelArt::BottomMiddle, {0, 0}, PanelArt::TopMiddle);
    auto& tapButton = TapToClose(art, tap);
    auto& expand = Floating(art, "ExpandArrow", content, PanelArt::BottomMiddle, {L::ArrowSize, L::ArrowSize},
                            PanelArt::Middle);
    auto& expandButton = RoundButton(art, expand, "\u2304", L::ArrowTextSize);
    // Takes exactly the place of the expand arrow; the layout component gets both.
    auto& shrink = Floating(art, "ShrinkArrow", content, PanelArt::BottomMiddle, {L::ArrowSize, L::ArrowSize},
                            PanelArt::Middle);
    auto& shrinkButton = RoundButton(art, shrink, "\u2303", L::ArrowTextSize);

    auto& landscape = art.Box("ContentLandscape", root, PanelArt::Middle, {0, 0});
    art.Shape(landscape, L::PanelFill, L::PanelRadius, true);
    landscape.AddComponent<RectMask>();
    // The row carries its own scroll rect, unlike the grid, which is only masked.
    auto& rowGroup = ScrollRow(art, landscape, false);
    rowGroup.SetChildAlignment(TextAnchor::MiddleLeft);
    rowGroup.SetPadding({L::GridSideInset, L::GridSideInset, 0, 0});
    auto& scroll = *landscape.GetComponent<ScrollRect>();
    auto& row = rowGroup.Owner();
    auto& tapLandscape = Floating(art, "TapToCloseLandscape", landscape, PanelArt::BottomMiddle, {0, 0},
                                  PanelArt::TopMiddle);
    auto& tapLandscapeButton = TapToClose(art, tapLandscape);
    // A bare holder over the whole screen, without a shape or a layout group of its own.
    auto& portrait = art.Node("ContentPortrait", root);
    PanelArt::Rect(portrait).Stretch();

    MiniStore parts;
    auto& animations = root.AddComponent<Store::UiMiniStoreIconsPanelAnimations>();
    animations.container = &PanelArt::Rect(container);
    animations.content = &PanelArt::Rect(content);
    animations.contentLandscape = &PanelArt::Rect(landscape);
    animations.contentPortrait = &PanelArt::Rect(portrait);
    animations.background = &background;
    animations.useExpandMethod = L::UseExpandMethod;
    animations.tweens = tweens;
    auto& factory = root.AddComponent<Store::UiMiniStoreIconsPanelFactory>();
    // The factory keeps the template after this function has returned, so the lambda must copy the
    // local `art`; a reference would dangle.
    factory.templateIconButton = std::make_shared<UiTemplate>(
        [art](Engine::World&, Engine::GameObject* parent) -> Engine::GameObject& { return StoreIcon(art, *parent); });
    factory.content = &grid;
    // The factory gets the row, since icons are added as its children, while the layout component
    // below gets the scroll rect around it.
    factory.contentLandscape = &row;
    factory.contentPortrait = &portrait;
    factory.useExpandMethod = L::UseExpandMethod;
    auto& layout = root.AddComponent<Store::UiMiniStoreIconsPanelLayout>();
    layout.gridLayoutGroup = &gridGroup;
    layout.horizontalLayoutGroup = &rowGroup;
    layout.expandArrow = &expand;
    layout.shrinkArrow = &shrink;
    layout.container = &PanelArt::Rect(container);
    layout.content = &PanelArt::Rect(content);
    layout.contentLandscape = &scroll;
    layout.contentPortrait = &PanelArt::Rect(portrait);
    layout.tapToClose = &PanelArt::Rect(tap);
    layout.tapToCloseLandscape = &PanelArt::Rect(tapLandscape);
    layout.background = &background;
    layout.PanelFactory = &factory;
    layout.Animations = &animations;
    layout.useExpandMethod = L::UseExpandMethod;
    layout.tweens = tweens;
    auto& initializer = root.AddComponent<Store::UiMiniStoreIconsPanelInitializer>();
    // Added after the animations, factory, layout and initializer, which it looks for on the same
    // object.
    auto& panel = root.AddComponent<Store::UiMiniStoreIconsPanel>();
    panel.close = &closeButton;
    root.AddComponent<CrossPromoMoreGamesController>();
    // Can only be set now, because the panel is created after the layout that points back to it.
    layout.Panel = &panel;
    // The listeners hold handles and not references, so a press that comes after the component is
    // gone finds null and does nothing.
    Engine::Handle<Store::UiMiniStoreIconsPanel> store(&panel);
    Engine::Handle<Store::UiMiniStoreIconsPanelLayout> sizes(&layout);
    // Both crosses, in the content box and in the landscape box, close the store in the same way.
    for (Button* tapped : {&tapButton, &tapLandscapeButton})
        tapped->OnClick().AddListener([store] {
            if (auto* opened = store.Get()) opened->ClosePanel();
        });
    expandButton.OnClick().AddListener([sizes] {
        if (auto* found = sizes.Get()) found->ExpandLandscape();
    });
    shrinkButton.OnClick().AddListener([sizes] {
        if (auto* found = sizes.Get()) found->ShrinkLandscape();
    });
    // Must stay after the last field and listener: activation wakes the components, and the panel
    // then looks for its siblings.
    root.SetActive(true);
    parts.Panel = &panel;
    parts.Animations = &animations;
    parts.Factory = &factory;
    parts.Layout = &layout;
    parts.Initializer = &initializer;
    return parts;
}

// Unlike the mini store, this uses the caller's canvas and scale, so its sizes are canvas units
// and not pixels.
CrossPromoPanelsArt::Strip CrossPromoPanelsArt::BuildStrip(PanelArt& art, Engine::GameObject& parent, Tweens tweens) {
    auto& root = art.world.CreateObject("MoreGamesIconsPanel", &parent, false);
    root.AddComponent<RectTransform>();
    PanelArt::Place(root, PanelArt::BottomMiddle, L::StripSize, {0, L::StripBottom});
    // A separate child carries everything visible, so the strip can be scaled down to nothing
    // while its root stays active and its components keep running.
    auto& content = art.Node("Content", root);
    PanelArt::Rect(content).Stretch();
    // Closed until the end-of-game panel opens it.
    PanelArt::Rect(content).SetLocalScale({0, 0});
    auto& strip = art.Shape(content, L::StripFill, L::StripRadius, true);
    auto& view = art.Node("ScrollView", content);
    PanelArt::Rect(view).Stretch();
    view.AddComponent<RectMask>();
    // Clear, but it gives the scroll view a surface of its own between the icons.
    auto& viewImage = art.Shape(view, PanelArt::Clear, 0, true);
    ScrollRow(art, view, true);
    auto& scroll = *view.GetComponent<ScrollRect>();

    Strip parts;
    auto& animations = root.AddComponent<Strips::UiMoreGamesIconsPanelAnimations>();
    animations.content = &PanelArt::Rect(content);
    animations.hScroll = &scroll;
    // The strip's fill and the clear view image go in together, so that the animations can switch
    // both; one left out would keep its state.
    animations.toggleInteractionImages = {&strip, &viewImage};
    animations.tweens = tweens;
    auto& factory = root.AddComponent<Strips::UiMoreGamesIconsPanelFactory>();
    // The copy of `art` in the lambda keeps icon building independent of how long the caller's
    // object lives.
    factory.templateIconButton = std::make_shared<UiTemplate>(
        [art](Engine::World&, Engine::GameObject* at) -> Engine::GameObject& { return StripIcon(art, *at); });
    factory.scrollView = &scroll;
    factory.fontColor = L::StripName;
    auto& initializer = root.AddComponent<Strips::UiMoreGamesIconsPanelInitializer>();
    initializer.defaultOperationType = Strips::ClickOperationType::ExternalStore;
    // Added last, like the store's panel, so that its animations, factory and initializer are
    // already on the object when it wakes.
    auto& panel = root.AddComponent<Strips::UiMoreGamesIconsPanel>();
    root.SetActive(true);
    parts.Panel = &panel;
    parts.Animations = &animations;
    parts.Factory = &factory;
    parts.Initializer = &initializer;
    return parts;
}

}  // namespace Hearts
