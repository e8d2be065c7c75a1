/*
 * Builds the debug menu's and the frame-rate label's object trees in code. Register hands the
 * asset store two functions, which run Builder::Fill or Builder::FillFrameRate on the root they
 * are given. Fill lays out the bar, page area, tab list and placeholder, stores handles to them in
 * DebugMenuSystem, and gives it one template per kind of tab, page and row. A template pairs a
 * build function with one hidden object made by it, so later copies come from the same code as the
 * object in the scene.
 */
#include "Tarrow/DebugMenu/DebugMenuOverlay.h"

#include "Tarrow/DebugMenu/DebugMenuContentsResizer.h"
#include "Tarrow/DebugMenu/DebugMenuPageContent.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/DebugSwipeProvider.h"
#include "Tarrow/DebugMenu/FrameRateOverlay.h"
#include "Tarrow/DebugMenu/Pages/InfoPage.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "engine/World.h"

namespace Tarrow::DebugMenu {

using namespace Engine::Ui;
using Engine::GameObject;

namespace {

// The look: canvas units of a 1080-wide reference screen.
constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;
// FrameRateRaise is the height of the frame-rate label above the bottom edge.
constexpr float CheckBoxSize = 64, FrameRateRaise = 150;
constexpr float BarHeight = 120, RowHeight = 84, FontSize = 34, TitleSize = 44, Spacing = 8, Margin = 16;
constexpr Engine::Ui::Color Backdrop{0.05f, 0.06f, 0.08f, 0.94f};
constexpr Engine::Ui::Color Bar{0.13f, 0.15f, 0.2f, 1};
constexpr Engine::Ui::Color ButtonFill{0.24f, 0.3f, 0.42f, 1};
constexpr Engine::Ui::Color TabFill{0.2f, 0.24f, 0.32f, 1};
constexpr Engine::Ui::Color TabOn{0.35f, 0.55f, 0.85f, 1};
constexpr Engine::Ui::Color Ink{1, 1, 1, 1};
constexpr Engine::Ui::Color Dim{0.75f, 0.78f, 0.82f, 1};

// Holds nothing but the font pointer, so it is cheap to copy into the template closures. Helpers
// that make no text are static.
struct Builder {
    const Engine::Font* font;

    // Adds the RectTransform straight away, because Rect dereferences it without a check.
    GameObject& Node(Engine::World& world, const char* name, GameObject* parent, bool active = true) const {
        auto& object = world.CreateObject(name, parent, active);
        object.AddComponent<RectTransform>();
        return object;
    }
    // Needs an object that already has a RectTransform, such as one made by Node; on another
    // object this would dereference null.
    static RectTransform& Rect(GameObject& object) { return *object.GetComponent<RectTransform>(); }
    Text& Label(GameObject& object, float size = FontSize, Engine::Ui::Color color = Ink) const {
        auto& text = object.AddComponent<Text>();
        text.SetFont(font);
        text.SetFontSize(size);
        text.SetColor(color);
        // Captions lie over the buttons and tabs, so they must not take the press meant for the
        // graphic behind them.
        text.SetRaycastTarget(false);
        return text;
    }
    // A picture that takes no presses.
    static Image& Fill(GameObject& object, Engine::Ui::Color color) {
        auto& image = object.AddComponent<Image>();
        image.SetColor(color);
        image.SetRaycastTarget(false);
        return image;
    }
    static void Height(GameObject& object, float height) {
        // Reuses a LayoutElement that is already there, so a height can be set again without
        // adding a second one.
        object.GetOrAddComponent<LayoutElement>().SetPreferredHeight(height);
    }
    // The image stays a press target, unlike one made by Fill, since it is the button's face. Pass
    // label to get the caption's Text back; null skips that.
    Button& MakeButton(Engine::World& world, const char* name, GameObject& parent, const std::string& caption,
                       Text** label = nullptr) const {
        auto& object = Node(world, name, &parent);
        object.AddComponent<Image>().SetColor(ButtonFill);
        auto& button = object.AddComponent<Button>();
        button.SetTargetGraphic(object.GetComponent<Image>());
        auto& textObject = Node(world, "Text", &object);
        Rect(textObject).Stretch(12, 0, 12, 0);
        auto& text = Label(textObject);
        text.SetText(caption);
        text.SetAlignment(TextAnchor::MiddleCenter);
        if (label) *label = &text;
        return button;
    }
    static VerticalLayoutGroup& Column(GameObject& object, float spacing = Spacing) {
        auto& column = object.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(spacing);
        // Children are stretched across the column but not down it, so rows keep their preferred
        // heights.
        column.SetChildForceExpand(true, false);
        return column;
    }
    static HorizontalLayoutGroup& RowGroup(GameObject& object) {
        auto& row = object.AddComponent<HorizontalLayoutGroup>();
        row.SetSpacing(Spacing);
        row.SetChildForceExpand(true, true);
        return row;
    }

    // Row templates: each copy is built hidden under its parent.
    GameObject& TextRow(Engine::World& world, GameObject* parent, bool longText) const {
        // A long row stacks the label over the value and gets no fixed height, so that it can grow
        // with its text. A short row sets them side by side at RowHeight. Control handles are
        // filled here, so TextControl finds its two texts without searching for them.
        auto& row = Node(world, longText ? "LongText" : "TextItem", parent, false);
        if (longText) Column(row, 2); else RowGroup(row);
        auto& control = row.AddComponent<Controls::TextControl>();
        auto& label = Node(world, "Label", &row);
        control.LabelText = &Label(label, FontSize, Dim);
        auto& value = Node(world, "Value", &row);
        auto& valueText = Label(value);
        // A row fed by a function shows this until its first timed read.
        valueText.SetText("...");
        control.ValueText = &valueText;
        if (!longText) Height(row, RowHeight);
        return row;
    }
    // A button face with its centred label: the plain and the hold-to-repeat rows.
    GameObject& ButtonFace(Engine::World& world, const char* name, GameObject* parent, Text*& label) const {
        // Returns the row and hands the label out through the reference, so the caller can add its
        // own control and point it at the text.
        auto& row = Node(world, name, parent, false);
        Height(row, RowHeight);
        row.AddComponent<Image>().SetColor(ButtonFill);
        auto& textObject = Node(world, "Text", &row);
        Rect(textObject).Stretch(12, 0, 12, 0);
        label = &Label(textObject);
        label->SetAlignment(TextAnchor::MiddleCenter);
        return row;
    }
    GameObject& ButtonRow(Engine::World& world, GameObject* parent) const {
        Text* label = nullptr;
        auto& row = ButtonFace(world, "ButtonItem", parent, label);
        auto& button = row.AddComponent<Button>();
        button.SetTargetGraphic(row.GetComponent<Image>());
        auto& control = row.AddComponent<Controls::ButtonControl>();
        control.Button = &button;
        control.LabelText = label;
        return row;
    }
    GameObject& RepeatRow(Engine::World& world, GameObject* parent) const {
        Text* label = nullptr;
        auto& row = ButtonFace(world, "RepeatButtonItem", parent, label);
        // The control sits on the row itself, next to the image, because it handles pointer down
        // and up there. Its Setup does not bind the action to the Button's click.
        auto& control = row.AddComponent<Controls::RepeatButtonControl>();
        control.Button = &row.AddComponent<Button>();
        control.LabelText = label;
        return row;
    }
    GameObject& ToggleRow(Engine::World& world, GameObject* parent) const {
        auto& row = Node(world, "ToggleItem", parent, false);
        Height(row, RowHeight);
        RowGroup(row);
        auto& control = row.AddComponent<Controls::ToggleControl>();
        auto& label = Node(world, "Label", &row);
        control.LabelText = &Label(label);
        // The right half takes the press; a check box at its right end shows the state, an empty
        // frame when off.
        auto& area = Node(world, "Switch", &row);
        // Fully transparent: it draws nothing but gives the pointer an area to hit that is far
        // larger than the 64-unit box.
        area.AddComponent<Image>().SetColor({0, 0, 0, 0});
        auto& toggle = area.AddComponent<Toggle>();
        auto& frame = Node(world, "Box", &area);
        auto& frameRect = Rect(frame);
        // Both anchors and the pivot sit at the middle of the right edge, so the box keeps its
        // size and stays at that end whatever the width of the row.
        frameRect.SetAnchors({1, 0.5f}, {1, 0.5f});
        frameRect.SetPivot({1, 0.5f});
        frameRect.SetSizeDelta({CheckBoxSize, CheckBoxSize});
        Fill(frame, Dim);
        auto& inside = Node(world, "Inside", &frame);
        // An inset of 4 on each side leaves 56 of the 64 units in the bar's colour, so the frame
        // shows as a border 4 units thick.
        Rect(inside).Stretch(4, 4, 4, 4);
        Fill(inside, Bar);
        auto& check = Node(world, "Check", &frame);
        // An inset of 12 on each side gives a mark 40 units wide, within the 56-unit inside.
        Rect(check).Stretch(12, 12, 12, 12);
        // Only the mark is tied to the toggle's state; the frame and its inside stay visible when
        // the switch is off.
        toggle.SetCheckGraphic(&Fill(check, TabOn));
        control.Toggle = &toggle;
        return row;
    }
    GameObject& StateRow(Engine::World& world, GameObject* parent) const {
        auto& row = Node(world, "StateItem", parent, false);
        Height(row, RowHeight);
        RowGroup(row);
        auto& control = row.AddComponent<Modules::DebugMenuSystem::StateControl>();
        auto& label = Node(world, "Label", &row);
        control.labelText = &Label(label);
        auto& square = Node(world, "State", &row);
        square.AddComponent<LayoutElement>().SetPreferredWidth(RowHeight);
        control.state = &square.AddComponent<Image>();
        return row;
    }
    GameObject& DropdownRow(Engine::World& world, GameObject* parent) const {
        auto& row = Node(world, "Dropdown", parent, false);
        Height(row, RowHeight);
        row.AddComponent<Image>().SetColor(ButtonFill);
        auto& dropdown = row.AddComponent<Dropdown>();
        auto& caption = Node(world, "Caption", &row);
        Rect(caption).Stretch(12, 0, 12, 0);
        auto& text = Label(caption);
        text.SetAlignment(TextAnchor::MiddleLeft);
        // The dropdown is told which text is its caption, so it can show the current pick there;
        // DropdownControl::Setup refreshes it after adding the options.
        dropdown.SetCaption(&text);
        row.AddComponent<Controls::DropdownControl>().SetDropdown(&dropdown);
        return row;
    }
    // Starts empty. DebugMenuPage::AddButton moves the earlier button into a copy of it and then
    // adds the new one, and the row group sets the two side by side.
    GameObject& DualRow(Engine::World& world, GameObject* parent) const {
        auto& row = Node(world, "DualButtonContainer", parent, false);
        Height(row, RowHeight);
        RowGroup(row);
        return row;
    }
    GameObject& Tab(Engine::World& world, GameObject* parent) const {
        auto& object = Node(world, "Tab", parent, false);
        object.AddComponent<Image>().SetColor(TabFill);
        auto& toggle = object.AddComponent<Toggle>();
        // A highlight over the whole tab serves as the check graphic, so the selected tab changes
        // colour. It takes no presses, which leaves them to the tab's own image, and it is created
        // before the text so that the caption is drawn over it.
        auto& check = Node(world, "Selected", &object);
        Rect(check).Stretch();
        auto& checkImage = check.AddComponent<Image>();
        checkImage.SetColor(TabOn);
        checkImage.SetRaycastTarget(false);
        toggle.SetCheckGraphic(&checkImage);
        auto& textObject = Node(world, "Text", &object);
        Rect(textObject).Stretch(8, 0, 8, 0);
        auto& text = Label(textObject, FontSize - 4);
        text.SetAlignment(TextAnchor::MiddleCenter);
        auto& tab = object.AddComponent<DebugMenuTab>();
        tab.Toggle = &toggle;
        tab.Text = &text;
        return object;
    }
    // The page is a fixed window that clips, and its PageContent child is the long column that
    // scrolls behind it. Rows belong in that child, not in the page itself.
    GameObject& Page(Engine::World& world, GameObject* parent) const {
        auto& page = Node(world, "Page", parent, false);
        Rect(page).Stretch();
        page.AddComponent<RectMask>();
        auto& content = Node(world, "PageContent", &page);
        auto& rect = Rect(content);
        // Anchored along the top edge with the pivot at the top, so added rows make the content
        // grow downwards while the first row stays in place.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        // With stretched anchors the width is relative: the page's width less 32, a margin of 16
        // at each side. The height of 0 is only a start, as the fitter below sets it.
        rect.SetSizeDelta({-2 * Margin, 0});
        auto& column = Column(content);
        // Lets the column size its rows, which is how the preferred heights set by Height take
        // effect.
        column.SetChildControlSize(true, true);
        // Makes the content as tall as its rows together, which gives the scroll view its range;
        // with a height of 0 there would be nothing to scroll.
        content.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        auto& scroll = page.AddComponent<ScrollRect>();
        scroll.SetContent(&rect);
        // The page is its own viewport, so the area that clips and the area that scrolls are the
        // same rectangle.
        scroll.SetViewport(&Rect(page));
        scroll.SetHorizontal(false);
        // This handle is how a DebugMenuPage finds the parent for its rows: InjectDependencies
        // reads PageContent from here.
        page.AddComponent<DebugMenuPageContent>().PageContent = &content;
        return page;
    }

    // A template object: a hidden copy made now stands for the template in the scene.
    template <class Make>
    DebugMenuTemplate Template(Engine::World& world, GameObject& parent, Make make) const {
        DebugMenuTemplate result;
        // Captures a copy of the builder, not this: Register calls Fill on a temporary Builder
        // that is gone when the menu later makes copies. The make argument is a pointer to a
        // Builder member taking the world and the parent, hence the call through self.
        result.Build = [self = *this, make](Engine::World& w, GameObject* p) -> GameObject& { return (self.*make)(w, p); };
        // The scene's object comes from the same function as the later copies, so a change to a
        // row's builder method reaches both.
        result.Object = &result.Build(world, &parent);
        return result;
    }

    void Fill(GameObject& root) const {
        Engine::World& world = root.GetWorld();
        // Switched off while it is put together, so that components do not start running before
        // the menu's handles and templates are set. The last line of this method switches it on
        // again.
        root.SetActive(false);
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().SetSortingOrder(DebugMenuOverlay::CanvasSortingOrder);
        auto& scaler = root.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({ReferenceWidth, ReferenceHeight});
        // Zero scales by width alone: the canvas is 1080 units wide on any screen and its height
        // varies, which is why the layout below hangs from edges and does not count on 1920.
        scaler.SetMatchWidthOrHeight(0);
        auto& menu = root.AddComponent<DebugMenuSystem>();
        menu.DontDestroyOnSceneLoad = true;

        auto& content = Node(world, "Content", &root);
        Rect(content).Stretch();
        content.AddComponent<Image>().SetColor(Backdrop);
        // Sits on Content, whose offsets it changes, so the bar, pages and tab list move clear of
        // the notches together with it.
        content.AddComponent<DebugMenuContentsResizer>();
        content.AddComponent<DebugSwipeProvider>();
        menu.Content = &content;

        auto& bar = Node(world, "Bar", &content);
        auto& barRect = Rect(bar);
        barRect.SetAnchors({0, 1}, {1, 1});
        barRect.SetPivot({0.5f, 1});
        barRect.SetSizeDelta({0, BarHeight});
        bar.AddComponent<Image>().SetColor(Bar);
        auto& tabsButton = MakeButton(world, "TabsButton", bar, "Tabs");
        auto& tabsRect = Rect(tabsButton.Owner());
        tabsRect.SetAnchors({0, 0}, {0, 1});
        tabsRect.SetPivot({0, 0.5f});
        // The height is relative to the bar: 120 less 32 leaves 88, a margin of 16 above and
        // below.
        tabsRect.SetSizeDelta({200, -2 * Margin});
        tabsRect.SetAnchoredPosition({Margin, 0});
        menu.TabsButton = &tabsButton;
        auto& title = Node(world, "Title", &bar);
        // The insets clear the buttons: Tabs ends 216 units from the left (16 + 200) and the close
        // button takes 104 on the right (16 + 88), against insets of 240 and 160.
        Rect(title).Stretch(240, 0, 160, 0);
        auto& titleText = Label(title, TitleSize);
        titleText.SetBold(true);
        titleText.SetAlignment(TextAnchor::MiddleCenter);
        menu.Title = &titleText;
        auto& close = MakeButton(world, "CloseButton", bar, "X");
        auto& closeRect = Rect(close.Owner());
        closeRect.SetAnchors({1, 0}, {1, 1});
        closeRect.SetPivot({1, 0.5f});
        // Square: the width is 120 - 32 = 88, and the relative height also comes to 88.
        closeRect.SetSizeDelta({BarHeight - 2 * Margin, -2 * Margin});
        closeRect.SetAnchoredPosition({-Margin, 0});
        menu.CloseButton = &close;

        auto& pages = Node(world, "Pages", &content);
        // The top inset is 136, the bar's 120 plus a margin, so pages start below the bar.
        Rect(pages).Stretch(0, Margin, 0, BarHeight + Margin);
        // The page template hangs from Pages, the area that pages fill, whereas the row templates
        // below hang from the root.
        menu.PageTemplate = Template(world, pages, &Builder::Page);

        auto& mrec = Node(world, "MrecPlaceholder", &content);
        auto& mrecRect = Rect(mrec);
        mrecRect.SetAnchors({0.5f, 0}, {0.5f, 0});
        mrecRect.SetPivot({0.5f, 0});
        // Works out at 393.75 by 328.125 canvas units, centred on the bottom edge by the anchors
        // and pivot above.
        mrecRect.SetSizeDelta({300 * 2.625f / 2, 250 * 2.625f / 2});
        menu.MrecPlaceholder = &mrec;

        auto& tabsContent = Node(world, "TabsContent", &content);
        // Covers everything below the bar and leaves the bar uncovered, so the Tabs and close
        // buttons stay within reach while the list is open.
        Rect(tabsContent).Stretch(0, 0, 0, BarHeight);
        tabsContent.AddComponent<Image>().SetColor(Backdrop);
        auto& tabRoot = Node(world, "TabList", &tabsContent);
        Rect(tabRoot).Stretch(Margin, Margin, Margin, Margin);
        auto& grid = tabRoot.AddComponent<GridLayoutGroup>();
        // Two columns fill the list exactly: (1080 - 48) / 2 = 516 a cell, and 516 + 16 + 516 =
        // 1048, which is 1080 less the list's two margins. Change the column count below and this
        // sum must change too.
        grid.SetCellSize({(ReferenceWidth - 3 * Margin) / 2, RowHeight});
        grid.SetSpacing({Margin, Spacing});
        grid.SetConstraint(GridConstraint::FixedColumnCount, 2);
        menu.TabsContent = &tabsContent;
        menu.TabTemplate = Template(world, tabRoot, &Builder::Tab);

        // These stay hidden under the root, outside Content; a page makes its own copies under its
        // PageContent and switches them on.
        menu.TextItemTemplate = Template(world, root, &Builder::PlainTextRow);
        menu.LongTextTemplate = Template(world, root, &Builder::LongTextRow);
        menu.ButtonItemTemplate = Template(world, root, &Builder::ButtonRow);
        menu.RepeatButtonItemTemplate = Template(world, root, &Builder::RepeatRow);
        menu.ToggleItemTemplate = Template(world, root, &Builder::ToggleRow);
        menu.StateTemplate = Template(world, root, &Builder::StateRow);
        menu.DualButtonContainerTemplate = Template(world, root, &Builder::DualRow);
        menu.DropdownTemplate = Template(world, root, &Builder::DropdownRow);
        // Must come last, once the handles and templates above are in place.
        root.SetActive(true);
    }
    // Template needs a member that takes just the world and the parent, so these two fix the
    // longText flag for TextRow.
    GameObject& PlainTextRow(Engine::World& world, GameObject* parent) const { return TextRow(world, parent, false); }
    GameObject& LongTextRow(Engine::World& world, GameObject* parent) const { return TextRow(world, parent, true); }

    void FillFrameRate(GameObject& root) const {
        root.AddComponent<RectTransform>();
        // One above the menu's order, 30001 against 30000, so the frame rate stays readable while
        // the menu is open.
        root.AddComponent<Canvas>().SetSortingOrder(DebugMenuOverlay::CanvasSortingOrder + 1);
        auto& scaler = root.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({ReferenceWidth, ReferenceHeight});
        auto& label = Node(root.GetWorld(), "Fps", &root);
        auto& rect = Rect(label);
        // Low on the left, above the game's button row: clear of the menu's bar and its close button.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({260, 60});
        // Measured from the bottom left corner, where the anchors and the pivot both are: 16 in
        // and 150 up.
        rect.SetAnchoredPosition({Margin, FrameRateRaise});
        auto& text = Label(label, FontSize, {0.4f, 1, 0.4f, 1});
        text.SetAlignment(TextAnchor::MiddleLeft);
        root.AddComponent<FrameRateOverlay>().Label = &text;
    }
};

}  // namespace

// Call this before either path is asked for. The lambdas keep the raw font pointer and make a
// fresh Builder for the root they are given.
void DebugMenuOverlay::Register(Engine::AssetStore& assets, const Engine::Font* font) {
    assets.RegisterTemplate(std::string(ResourcePath), [font](GameObject& root) { Builder{font}.Fill(root); });
    assets.RegisterTemplate(std::string(Pages::InfoPage::FrameRateOverlayPath),
                            [font](GameObject& root) { Builder{font}.FillFrameRate(root); });
}

}  // namespace Tarrow::DebugMenu
