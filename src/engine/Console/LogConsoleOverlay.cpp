/*
 * Builds the console's objects in code and connects them by handles. Fill switches the root off,
 * creates the canvas and manager, then the window and the popup, and switches the root on once the
 * handles are set, so that no callback meets a half-built overlay. The manager, row and popup
 * components come from factory functions, which lets a caller supply derived classes while the
 * layout stays the same. Rows are not made in advance: the window gets a function that builds one
 * on request.
 */
#include "engine/Console/LogConsoleOverlay.h"

#include <string>

#include "engine/Console/LogConsoleItem.h"
#include "engine/Console/LogConsoleManager.h"
#include "engine/Console/LogConsolePopup.h"
#include "engine/Console/LogConsoleWindow.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "engine/World.h"

namespace Engine {

using namespace Ui;

namespace {

constexpr float FontSize = 30, SmallSize = 22, BarHeight = 110, RowHeight = 118, Margin = 12;
constexpr Color Backdrop{0.04f, 0.05f, 0.07f, 0.95f};
constexpr Color Bar{0.13f, 0.15f, 0.2f, 1};
constexpr Color ButtonFill{0.24f, 0.3f, 0.42f, 1};
constexpr Color PopupFill{0.1f, 0.12f, 0.16f, 0.92f};
constexpr Color Ink{1, 1, 1, 1};
constexpr Color Dim{0.7f, 0.73f, 0.78f, 1};
constexpr Color WarningInk{1, 0.92f, 0.35f, 1};
constexpr Color ErrorInk{1, 0.45f, 0.45f, 1};

struct Builder {
    // Borrowed. The row factory keeps this pointer, so the font must live as long as rows can
    // still be made.
    const Font* font;

    static GameObject& Node(World& world, const char* name, GameObject* parent) {
        auto& object = world.CreateObject(name, parent);
        // Added at once because Rect dereferences the component without a test.
        object.AddComponent<RectTransform>();
        return object;
    }
    static RectTransform& Rect(GameObject& object) { return *object.GetComponent<RectTransform>(); }
    // A rectangle anchored inside its parent: anchors as fractions, then offsets in canvas units.
    static RectTransform& Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {},
                                Vec2 offsetMax = {}) {
        auto& rect = Rect(object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetOffsetMin(offsetMin);
        rect.SetOffsetMax(offsetMax);
        return rect;
    }
    Text& Label(GameObject& object, float size, Color color, TextAnchor align = TextAnchor::MiddleLeft) const {
        auto& text = object.AddComponent<Text>();
        text.SetFont(font);
        text.SetFontSize(size);
        text.SetColor(color);
        text.SetAlignment(align);
        // Labels stay out of pointer hits, so a press on a caption goes to the button behind it.
        text.SetRaycastTarget(false);
        return text;
    }
    Button& MakeButton(World& world, const char* name, GameObject& parent, const std::string& caption) const {
        auto& object = Node(world, name, &parent);
        object.AddComponent<Image>().SetColor(ButtonFill);
        auto& button = object.AddComponent<Button>();
        button.SetTargetGraphic(object.GetComponent<Image>());
        auto& textObject = Node(world, "Text", &object);
        Rect(textObject).Stretch(6, 0, 6, 0);
        Label(textObject, FontSize, Ink, TextAnchor::MiddleCenter).SetText(caption);
        return button;
    }

    LogConsoleItem& Row(GameObject& parent, const LogConsoleOverlay::Classes& classes) const {
        World& world = parent.GetWorld();
        // Created inactive: the item's Awake attaches its click listeners through the button
        // handles, which are filled in further down. On an active row it would run inside
        // AddComponent and find them empty.
        auto& row = world.CreateObject("Row", &parent, false);
        row.AddComponent<RectTransform>();
        // Gives the column the row's height, since the column does not stretch its children
        // vertically.
        row.AddComponent<LayoutElement>().SetPreferredHeight(RowHeight);
        auto& background = row.AddComponent<Image>();
        auto& expand = row.AddComponent<Button>();
        // The whole row acts as the expand button, with its background as the graphic.
        expand.SetTargetGraphic(&background);

        auto& time = Node(world, "Timestamp", &row);
        Place(time, {0, 0.5f}, {0, 1}, {Margin, 0}, {150, -8});
        auto& message = Node(world, "Message", &row);
        // In a row 1000 wide and 118 high this spans 160 to 850 across and 59 to 110 up, leaving
        // the timestamp on the left and the copy button on the right.
        Place(message, {0, 0.5f}, {1, 1}, {160, 0}, {-150, -8});
        auto& trace = Node(world, "StackTrace", &row);
        Place(trace, {0, 0}, {1, 0.5f}, {160, 4}, {-150, 0});
        auto& copy = MakeButton(world, "Copy", row, "Copy");
        // Both anchors are the same point, the middle of the right edge, so the offsets alone set
        // the size: 138 - 12 = 126 wide and 60 high, inside the 150 that the texts leave free.
        Place(copy.Owner(), {1, 0.5f}, {1, 0.5f}, {-138, -30}, {-Margin, 30});

        LogConsoleItem& item = classes.Item(row);
        item.Background = &background;
        item.ExpandButton = &expand;
        item.CopyButton = &copy;
        item.TimestampText = &Label(time, SmallSize, Dim, TextAnchor::UpperLeft);
        // Long messages run down into the row, not up into the one above.
        auto& messageText = Label(message, FontSize, Ink, TextAnchor::UpperLeft);
        messageText.SetWrap(true);
        item.MessageText = &messageText;
        auto& traceText = Label(trace, SmallSize, Dim);
        traceText.SetWrap(true);
        item.StackTraceText = &traceText;
        // The first activation runs the item's Awake, now that its handles are set.
        row.SetActive(true);
        return item;
    }

    void Fill(GameObject& root, const LogConsoleOverlay::Classes& classes) const {
        World& world = root.GetWorld();
        // Components added below get no Awake while the root is inactive.
        root.SetActive(false);
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().SetSortingOrder(LogConsoleOverlay::CanvasSortingOrder);
        auto& scaler = root.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({LogConsoleOverlay::ReferenceWidth, LogConsoleOverlay::ReferenceHeight});
        scaler.SetMatchWidthOrHeight(0);
        // Made before the window and popup because both take a handle to it; its own handles to
        // them follow at the end.
        LogConsoleManager& manager = classes.Manager(root);

        // The window, hidden until opened.
        auto& windowObject = world.CreateObject("Window", &root, false);
        windowObject.AddComponent<RectTransform>().Stretch();
        windowObject.AddComponent<Image>().SetColor(Backdrop);
        auto& bar = Node(world, "Bar", &windowObject);
        // Both anchors lie on the top edge, so the lower offset of -110 makes a strip 110 high
        // across the full width.
        Place(bar, {0, 1}, {1, 1}, {0, -BarHeight}, {0, 0});
        bar.AddComponent<Image>().SetColor(Bar);
        auto& title = Node(world, "Title", &bar);
        Place(title, {0, 0.5f}, {0, 1}, {Margin, 0}, {260, 0});
        Label(title, FontSize + 4, Ink).SetText("Console");
        auto& counters = Node(world, "Counters", &bar);
        Place(counters, {0, 0}, {0.6f, 0.5f}, {Margin, 0}, {0, 0});
        auto& countersText = Label(counters, SmallSize, Dim);
        auto& page = Node(world, "Page", &bar);
        Place(page, {0, 0.5f}, {0, 1}, {270, 0}, {420, 0});
        auto& pageText = Label(page, SmallSize, Dim);
        auto& older = MakeButton(world, "Older", bar, "Older");
        // The four buttons are placed from the right edge with 10 units between them: 620 to 470,
        // 460 to 310, 300 to 160 and 150 to 12. The insets of 12 leave them 86 high in the bar of
        // 110.
        Place(older.Owner(), {1, 0}, {1, 1}, {-620, 12}, {-470, -12});
        auto& newer = MakeButton(world, "Newer", bar, "Newer");
        Place(newer.Owner(), {1, 0}, {1, 1}, {-460, 12}, {-310, -12});
        auto& clear = MakeButton(world, "Clear", bar, "Clear");
        Place(clear.Owner(), {1, 0}, {1, 1}, {-300, 12}, {-160, -12});
        auto& close = MakeButton(world, "Close", bar, "Close");
        Place(close.Owner(), {1, 0}, {1, 1}, {-150, 12}, {-Margin, -12});
        auto& rows = Node(world, "Rows", &windowObject);
        // Leaves 12 units below and 114 above, the bar and a gap of 4. A window 1000 high keeps
        // 874 for rows.
        Place(rows, {0, 0}, {1, 1}, {0, Margin}, {0, -BarHeight - 4});
        auto& column = rows.AddComponent<VerticalLayoutGroup>();
        // A row and its gap take 122, so seven rows need 7 * 118 + 6 * 4 = 850 and fit into 874,
        // while eight need 972.
        column.SetSpacing(4);
        column.SetChildForceExpand(true, false);
        column.SetChildAlignment(TextAnchor::UpperLeft);

        // This object stays inactive when the root is switched on, so the window's Awake waits
        // until OpenWindow first activates it.
        auto& window = windowObject.AddComponent<LogConsoleWindow>();
        window.Manager = &manager;
        window.RowsRoot = &rows;
        window.CountersText = &countersText;
        window.PageText = &pageText;
        window.ClearButton = &clear;
        window.CloseButton = &close;
        window.OlderButton = &older;
        window.NewerButton = &newer;
        // Captures copies of the builder and the factories: the window calls this after Build has
        // returned, when the builder is gone and the caller's classes may be too.
        window.MakeRow = [self = *this, classes](GameObject& parent) -> LogConsoleItem& {
            return self.Row(parent, classes);
        };

        // The popup: three counters, its own button and a small close button in its corner.
        auto& popupObject = Node(world, "Popup", &root);
        auto& popupRect = Rect(popupObject);
        // With both anchors on one corner the size delta is the full size. The centre pivot puts
        // the right edge at 160 - 150 = 10 units inside the reference width, and the height runs
        // from 1202 to 1298.
        popupRect.SetAnchors({0, 0}, {0, 0});
        popupRect.SetPivot({0.5f, 0.5f});
        popupRect.SetSizeDelta({300, 96});
        popupRect.SetAnchoredPosition({LogConsoleOverlay::ReferenceWidth - 160, 1250});
        auto& fill = popupObject.AddComponent<Image>();
        fill.SetColor(PopupFill);
        popupObject.AddComponent<Button>().SetTargetGraphic(&fill);
        auto& group = popupObject.AddComponent<CanvasGroup>();
        // Each counter takes 0.27 of the width, 81 of 300 units, so the three end at 243 and the
        // close button starts at 249.
        const auto counter = [&](const char* name, float from, float to, Color ink) -> Text& {
            auto& object = Node(world, name, &popupObject);
            Place(object, {from, 0}, {to, 1});
            auto& text = Label(object, FontSize + 6, ink, TextAnchor::MiddleCenter);
            // Shown until the manager's first update with a changed revision hands over real
            // counts.
            text.SetText("0");
            return text;
        };
        auto& logs = counter("Logs", 0, 0.27f, Ink);
        auto& warnings = counter("Warnings", 0.27f, 0.54f, WarningInk);
        auto& errors = counter("Errors", 0.54f, 0.81f, ErrorInk);
        auto& popupClose = MakeButton(world, "Close", popupObject, "x");
        Place(popupClose.Owner(), {0.83f, 0.15f}, {0.98f, 0.85f});
        // The factory gets the close button as well, since the click listeners are attached there
        // and not in this method.
        LogConsolePopup& popup = classes.Popup(popupObject, popupClose);
        popup.Manager = &manager;
        popup.Group = &group;
        popup.LogCountText = &logs;
        popup.WarningCountText = &warnings;
        popup.ErrorCountText = &errors;

        manager.Window = &window;
        manager.Popup = &popup;
        // Activation goes parent first, so the manager wakes before the popup.
        root.SetActive(true);
    }
};

}  // namespace

LogConsoleOverlay::Classes LogConsoleOverlay::Classes::Package() {
    return {[](GameObject& root) -> LogConsoleManager& { return root.AddComponent<LogConsoleManager>(); },
            [](GameObject& row) -> LogConsoleItem& { return row.AddComponent<LogConsoleItem>(); },
            [](GameObject& popup, Button& close) -> LogConsolePopup& {
                auto& component = popup.AddComponent<LogConsolePopup>();
                // The captured reference needs the component to live as long as the buttons; here
                // they sit on the popup object and its child.
                close.OnClick().AddListener([&component] { component.Hide(); });
                popup.GetComponent<Button>()->OnClick().AddListener([&component] {
                    // A click that comes while the popup is being dragged belongs to the drag and
                    // must not open the window.
                    if (component.IsBeingDragged()) return;
                    // Looked up at click time because Manager is set only after this factory has
                    // returned.
                    if (auto* manager = component.Manager.Get()) manager->OpenWindow();
                });
                return component;
            }};
}

void LogConsoleOverlay::Build(GameObject& root, const Font* font, const Classes& classes) {
    Builder{font}.Fill(root, classes);
}

}  // namespace Engine
