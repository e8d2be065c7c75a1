/*
 * Builds the canvases of the debug console and the play tester in code. A small builder makes
 * nodes, labels, buttons, toggles and a shared panel layout, and the two public functions assemble
 * these under a root that starts inactive. Each function adds its components, fills their handles
 * with the controls it has just made, and activates the root as its last step, so the objects
 * become active with their handles in place.
 */
#include "debug/DebugToolsTemplates.h"

#include <string>

#include "debug/DebugConsole.h"
#include "debug/DebugConsoleClickHandler.h"
#include "debug/DebugConsoleCommandsPanel.h"
#include "debug/PlayTester.h"
#include "debug/UiPlayTester.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/World.h"

namespace Hearts {

using namespace Engine::Ui;
using Engine::GameObject;

namespace {

// In units of the 1080 wide reference canvas, not in screen pixels.
constexpr float FontSize = 30;
constexpr Color Backdrop{0.03f, 0.04f, 0.06f, 0.94f};
constexpr Color ButtonFill{0.24f, 0.3f, 0.42f, 1};
constexpr Color Ink{1, 1, 1, 1};

// Holds a reference and a pointer only, so the world and the font must outlive it; each build
// function makes one on its own stack.
struct Builder {
    Engine::World& world;
    const Engine::Font* font;

    // Gives the new object its RectTransform, which Place relies on: it dereferences that
    // component without a check.
    GameObject& Node(const char* name, GameObject* parent, bool active = true) const {
        auto& object = world.CreateObject(name, parent, active);
        object.AddComponent<RectTransform>();
        return object;
    }
    // Anchors are fractions of the parent and offsets are added to them in canvas units. On a bar
    // 1080 wide, anchors 0 to 0.18 with offsets 4 and -4 span 4 to 190.4.
    static RectTransform& Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {},
                                Vec2 offsetMax = {}) {
        auto& rect = *object.GetComponent<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetOffsetMin(offsetMin);
        rect.SetOffsetMax(offsetMax);
        return rect;
    }
    Text& Label(GameObject& object, TextAnchor align = TextAnchor::UpperLeft) const {
        auto& text = object.AddComponent<Text>();
        text.SetFont(font);
        text.SetFontSize(FontSize);
        text.SetColor(Ink);
        text.SetAlignment(align);
        text.SetWrap(true);
        // Lets presses through to the button or toggle image behind the caption; the command list
        // turns this back on for its links.
        text.SetRaycastTarget(false);
        return text;
    }
    Button& MakeButton(GameObject& parent, const char* name, const std::string& caption, float from, float to) const {
        auto& object = Node(name, &parent);
        Place(object, {from, 0}, {to, 1}, {4, 8}, {-4, -8});
        auto& image = object.AddComponent<Image>();
        image.SetColor(ButtonFill);
        auto& button = object.AddComponent<Button>();
        button.SetTargetGraphic(&image);
        auto& caption_ = Node("Text", &object);
        Place(caption_, {0, 0}, {1, 1});
        Label(caption_, TextAnchor::MiddleCenter).SetText(caption);
        return button;
    }
    Toggle& MakeToggle(GameObject& parent, const char* name, const std::string& caption, float from, float to) const {
        auto& object = Node(name, &parent);
        Place(object, {from, 0}, {to, 1}, {4, 8}, {-4, -8});
        auto& image = object.AddComponent<Image>();
        image.SetColor(ButtonFill);
        auto& check = Node("Check", &object);
        // The check mark is pinned to the left edge, from 8 to 40 units in; the caption below
        // starts at 48 to clear it.
        Place(check, {0, 0.2f}, {0, 0.8f}, {8, 0}, {40, 0});
        auto& checkImage = check.AddComponent<Image>();
        checkImage.SetColor({0.4f, 0.9f, 0.5f, 1});
        auto& toggle = object.AddComponent<Toggle>();
        toggle.SetCheckGraphic(&checkImage);
        auto& label = Node("Text", &object);
        Place(label, {0, 0}, {1, 1}, {48, 0}, {});
        Label(label, TextAnchor::MiddleLeft).SetText(caption);
        return toggle;
    }
    // A backdrop with a bar of controls along its top and a text body below it.
    struct Panel {
        GameObject& Content;
        GameObject& Bar;
        Text& Body;
    };
    // The active flag applies to the content node alone; the root stays as it is until the build
    // function activates it.
    Panel MakePanel(GameObject& root, bool active, Vec2 anchorMin, Vec2 anchorMax, const char* bodyName) const {
        auto& content = Node("Content", &root, active);
        Place(content, anchorMin, anchorMax);
        content.AddComponent<Image>().SetColor(Backdrop);
        auto& bar = Node("Bar", &content);
        // The bar takes the top 110 units and the body stops 126 below the top, which leaves a gap
        // of 16 between them.
        Place(bar, {0, 1}, {1, 1}, {0, -110}, {});
        auto& body = Node(bodyName, &content);
        Place(body, {0, 0}, {1, 1}, {16, 16}, {-16, -126});
        return {content, bar, Label(body)};
    }
    GameObject& CanvasRoot(const char* name) const {
        // Inactive until the build function has wired everything. A match of 0 scales by width
        // alone, so a screen 540 wide halves all sizes whatever its height.
        auto& root = world.CreateObject(name, nullptr, false);
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().SetSortingOrder(DebugToolsTemplates::CanvasSortingOrder);
        auto& scaler = root.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(0);
        return root;
    }
};

}  // namespace

GameObject& DebugToolsTemplates::BuildConsole(Engine::World& world, const Engine::Font* font, AddConsole add) {
    const Builder b{world, font};
    GameObject& root = b.CanvasRoot("DebugConsole");
    // The console is added before its controls exist, so its handles are empty until they are
    // assigned further down.
    DebugConsole& console = add ? add(root) : root.AddComponent<DebugConsole>();

    // The content starts hidden, so activating the root does not by itself show the log.
    const auto shown = b.MakePanel(root, false, {0, 0}, {1, 1}, "Log");
    auto& content = shown.Content;
    auto& bar = shown.Bar;
    auto& logText = shown.Body;
    auto& wipe = b.MakeButton(bar, "Wipe", "Wipe", 0, 0.18f);
    auto& commands = b.MakeButton(bar, "Commands", "Commands", 0.18f, 0.4f);
    auto& stackTrace = b.MakeToggle(bar, "ShowStackTrace", "Stack", 0.4f, 0.6f);
    auto& track = b.MakeToggle(bar, "Track", "Track", 0.6f, 0.8f);
    auto& close = b.MakeButton(bar, "Close", "Close", 0.8f, 1);

    // A child of the content, so it disappears with it. It must stay beneath the root, because the
    // panel finds its console by searching its parents.
    auto& panel = b.Node("CommandsPanel", &content, false);
    Builder::Place(panel, {0.1f, 0.2f}, {0.9f, 0.8f});
    panel.AddComponent<Image>().SetColor({0.1f, 0.12f, 0.18f, 0.98f});
    auto& panelBar = b.Node("Bar", &panel);
    Builder::Place(panelBar, {0, 1}, {1, 1}, {0, -100}, {});
    auto& panelClose = b.MakeButton(panelBar, "Close", "Close", 0.7f, 1);
    auto& buttons = b.Node("Buttons", &panel);
    Builder::Place(buttons, {0, 0}, {1, 1}, {24, 24}, {-24, -110});
    auto& buttonsText = b.Label(buttons);
    // Undoes the setting made by Label, since presses must reach this text for its links to work.
    buttonsText.SetRaycastTarget(true);
    // Has to share an object with the text and lie beneath the panel, as the handler looks for
    // both from its own object.
    buttons.AddComponent<DebugConsoleClickHandler>();
    auto& commandsPanel = panel.AddComponent<DebugConsoleCommandsPanel>();
    commandsPanel.Close = &panelClose;
    commandsPanel.Buttons = &buttonsText;

    console.Content = &content;
    console.CommandsPanel = &commandsPanel;
    console.LogText = &logText;
    console.Wipe = &wipe;
    console.ShowCommandsButton = &commands;
    console.CloseButton = &close;
    console.ShowStackTrace = &stackTrace;
    console.Track = &track;

    // The bindings a console that stays needs, and its record before any message is built.
    console.LoadConfig();
    // Set without notifying, so restoring the stored value does not count as a change made by the
    // user.
    stackTrace.SetIsOnWithoutNotify(console.CurrentConfig().ShowStackTrace);
    // The listeners capture the console by reference, so they may run only while it lives. The
    // command panel's own close button is bound in that panel's Awake instead.
    wipe.OnClick().AddListener([&console] { console.OnWipe(); });
    commands.OnClick().AddListener([&console] { console.ShowCommands(); });
    close.OnClick().AddListener([&console] { console.Close(); });
    stackTrace.OnValueChanged().AddListener([&console](bool on) { console.OnShowStackTraceChanged(on); });
    root.SetActive(true);
    return root;
}

GameObject& DebugToolsTemplates::BuildPlayTester(Engine::World& world, const Engine::Font* font, AddTester add) {
    const Builder b{world, font};
    GameObject& root = b.CanvasRoot("PlayTester");
    if (add)
        add(root);
    else
        root.AddComponent<PlayTester>();

    // Covers 90 percent of the width and 60 percent of the height, and shows as soon as the root
    // is active.
    const auto shown = b.MakePanel(root, true, {0.05f, 0.3f}, {0.95f, 0.9f}, "Info");
    auto& content = shown.Content;
    auto& bar = shown.Bar;
    auto& infoText = shown.Body;
    auto& runAll = b.MakeButton(bar, "RunAll", "Run All", 0, 0.34f);
    auto& openConsole = b.MakeButton(bar, "OpenConsole", "Console", 0.34f, 0.67f);
    auto& close = b.MakeButton(bar, "Close", "Close", 0.67f, 1);

    // This panel gets its handles but no listeners here, unlike the console, whose buttons are
    // bound by its builder.
    auto& panel = root.AddComponent<UiPlayTester>();
    panel.Content = &content;
    panel.RunAll = &runAll;
    panel.OpenConsole = &openConsole;
    panel.CloseButton = &close;
    panel.Info = &infoText;
    root.SetActive(true);
    return root;
}

}  // namespace Hearts
