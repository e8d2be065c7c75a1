/*
 * Builds the whole options dialog as objects in the given world and returns pointers to the parts
 * a caller may want to inspect or press. Small helpers create a node, give it a coloured image or
 * give it text. The canvas scaler maps fixed design sizes to the actual screen, and layout groups
 * place the content, so the dialog's height follows from its text and rows. Objects are created
 * from back to front: table, curtain, then the dialog with its shadow before its panel.
 */
#include "SamplePanel.h"

#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/VerticalLayoutGroup.h"

using namespace Engine::Ui;

namespace SamplePanel {

namespace {

// Scene data.
constexpr Color kTable = Color::FromRgba32(0x0E5A3AFF);
constexpr Color kCurtain{0, 0, 0, 0.45f};
constexpr Color kShadow{0, 0, 0, 0.22f};
constexpr Color kPanel = Color::FromRgba32(0xFFFFFFFF);
constexpr Color kTitle = Color::FromRgba32(0x1B2430FF);
constexpr Color kBody = Color::FromRgba32(0x4B5563FF);
constexpr Color kTrack = Color::FromRgba32(0xE6EAF0FF);
constexpr Color kAccent = Color::FromRgba32(0x2E7D32FF);
constexpr Color kOnAccent = Color::FromRgba32(0xFFFFFFFF);
// Sizes are in canvas units. On the 1080-wide portrait reference, 900 leaves 90 free on either
// side.
constexpr float kPanelWidth = 900;
constexpr float kPanelRadius = 40;
constexpr float kPadding = 64;
constexpr float kSpacing = 44;
constexpr float kTitleSize = 66;
constexpr float kBodySize = 40;
constexpr float kRowHeight = 84;
constexpr float kBoxSize = 72;
constexpr float kButtonHeight = 132;
constexpr const char* kBodyText =
    "Play <b>four players</b> to <color=#C62828FF>100 points</color>. The lowest score wins. Read the "
    "<color=#2E7D32FF><u><link=rules>full rules</link></u></color> before you start.";

// The RectTransform is added here, so callers can fetch it at once without checking for null.
Engine::GameObject& Node(Engine::World& world, const char* name, Engine::GameObject& parent) {
    auto& object = world.CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    return object;
}

// Returns the image so that a caller can go on setting it, as the shadow does; radius 0 leaves the
// corners square.
Image& Fill(Engine::GameObject& object, Color color, float radius = 0) {
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

// Text does not take pointer hits, so a press on a caption reaches the button or row behind it.
// The label gets the font's address, not ownership, so the caller must keep the font alive.
Text& Label(Engine::GameObject& object, const Engine::Font& font, const char* text, float size, Color color,
            TextAnchor alignment) {
    auto& label = object.AddComponent<Text>();
    label.SetFont(&font);
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

// The returned pointers refer to objects that belong to the world, so they must not be deleted or
// used after it is gone.
Parts Build(Engine::World& world, const Engine::Font& font, int width, int height) {
    Parts parts{};
    auto& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().SetScreenSize(
        {static_cast<float>(width), static_cast<float>(height)});
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    // A square screen counts as portrait.
    const bool landscape = width > height;
    // Landscape swaps the reference to 1920 x 1080 and matches the height, so a 1600 x 900 screen
    // scales by 900 / 1080 = 0.833. Portrait matches the width: 720 x 1280 scales by 720 / 1080 =
    // 0.667.
    scaler.SetReferenceResolution(landscape ? Vec2{kScreenHeight, kScreenWidth}
                                            : Vec2{kScreenWidth, kScreenHeight});
    scaler.SetMatchWidthOrHeight(landscape ? 1 : 0);
    parts.Canvas = &canvasObject;

    auto& table = Node(world, "Table", canvasObject);
    table.GetComponent<RectTransform>()->Stretch();
    Fill(table, kTable);
    auto& curtain = Node(world, "Curtain", canvasObject);
    curtain.GetComponent<RectTransform>()->Stretch();
    Fill(curtain, kCurtain);

    // The dialog is as tall as its panel; the shadow behind the panel follows it.
    auto& dialog = Node(world, "Dialog", canvasObject);
    // The height of 0 is only a start; the fitter below sets it from the preferred height of the
    // panel.
    dialog.GetComponent<RectTransform>()->SetSizeDelta({kPanelWidth, 0});
    // Children fill the width but are not stretched in height, so the content decides how tall
    // they are.
    dialog.AddComponent<VerticalLayoutGroup>().SetChildForceExpand(true, false);
    dialog.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    auto& shadow = Node(world, "Shadow", dialog);
    // Without this the shadow would take a place in the column and push the panel down.
    shadow.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // Negative insets reach outside the dialog: 4 at the left and right and 14 below, while the
    // top edge stays 2 inside.
    shadow.GetComponent<RectTransform>()->Stretch(-4, -14, -4, 2);
    Fill(shadow, kShadow, kPanelRadius + 4).SetRaycastTarget(false);

    auto& panel = Node(world, "Panel", dialog);
    Fill(panel, kPanel, kPanelRadius);
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    // The padding leaves 900 - 2 * 64 = 772 units of width for the rows.
    column.SetPadding({kPadding, kPadding, kPadding, kPadding});
    column.SetSpacing(kSpacing);
    column.SetChildForceExpand(true, false);
    parts.Panel = &panel;

    auto& title = Node(world, "Title", panel);
    Label(title, font, "Game Options", kTitleSize, kTitle, TextAnchor::MiddleCenter).SetBold(true);
    parts.Title = &title;

    auto& body = Node(world, "Body", panel);
    Label(body, font, kBodyText, kBodySize, kBody, TextAnchor::UpperCenter).SetLineSpacing(1.15f);
    parts.Body = &body;

    auto& row = Node(world, "Sound Row", panel);
    auto& rowGroup = row.AddComponent<HorizontalLayoutGroup>();
    rowGroup.SetSpacing(28);
    rowGroup.SetChildAlignment(TextAnchor::MiddleLeft);
    rowGroup.SetChildForceExpand(false, false);
    // The row asks for 84 whatever its content, which leaves room around the 72-unit box.
    row.AddComponent<LayoutElement>().SetPreferredHeight(kRowHeight);
    auto& toggle = row.AddComponent<Toggle>();
    row.AddComponent<Image>().SetColor({0, 0, 0, 0});  // the whole row takes the press
    auto& box = Node(world, "Box", row);
    box.AddComponent<LayoutElement>().SetPreferredSize({kBoxSize, kBoxSize});
    Fill(box, kTrack, 18);
    auto& check = Node(world, "Check", box);
    // An inset of 8 on each side leaves a 56-unit square inside the 72-unit box.
    check.GetComponent<RectTransform>()->Stretch(8, 8, 8, 8);
    Fill(check, kAccent, 12);
    auto& mark = Node(world, "Mark", check);
    mark.GetComponent<RectTransform>()->Stretch();
    Label(mark, font, "\xE2\x9C\x93", 44, kOnAccent, TextAnchor::MiddleCenter).SetBold(true);
    // The image must already be on the object when it is fetched here, so this follows the Fill
    // call for the check.
    toggle.SetCheckGraphic(check.GetComponent<Image>());
    // Starts switched on without calling change listeners, so the first press turns it off.
    toggle.SetIsOnWithoutNotify(true);
    auto& rowLabel = Node(world, "Label", row);
    Label(rowLabel, font, "Sound effects", 44, kTitle, TextAnchor::MiddleLeft);
    parts.Toggle = &row;

    auto& button = Node(world, "Play Button", panel);
    button.AddComponent<LayoutElement>().SetPreferredHeight(kButtonHeight);
    // A radius of half the height, 66, makes the ends full half circles.
    Fill(button, kAccent, kButtonHeight / 2);
    // Fill has to come first, since it adds the image that is looked up here.
    button.AddComponent<Button>().SetTargetGraphic(button.GetComponent<Image>());
    auto& buttonLabel = Node(world, "Label", button);
    buttonLabel.GetComponent<RectTransform>()->Stretch();
    Label(buttonLabel, font, "Play", 52, kOnAccent, TextAnchor::MiddleCenter).SetBold(true);
    parts.Button = &button;

    return parts;
}

}  // namespace SamplePanel
