/*
 * Assembles one object tree for the sheet under the canvas and hands its pieces to the
 * UiUtilsSwitcher on the tree's root, which runs it from then on. Build returns the root, the
 * switcher and the screen area in a Parts value, and the other methods work from that value.
 * ScreenHolder makes the place for one screen, and Attach then links the screen component put
 * there with the switcher, title and header control. Start comes last and activates the root.
 */
#include "screens/sheet/UtilitySheet.h"

#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "screens/sheet/UiUtilityPanel.h"
#include "screens/sheet/UiUtilsHeaderControl.h"
#include "screens/sheet/SheetLook.h"
#include "screens/sheet/UiUtilsSwitcher.h"
#include "ui_toolkit/SafeArea/StretchedRectNotchDisplacer.h"

namespace Hearts {

using namespace Engine::Ui;

namespace L = SheetLook;

UtilitySheet::Parts UtilitySheet::Build(PanelArt& art, Engine::GameObject& canvas) {
    Parts parts;
    // Inactive until every screen is attached: its creation step deactivates them.
    auto& holder = art.Node("UtilitySheet", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& curtains = art.Node("Curtains", holder);
    PanelArt::Rect(curtains).Stretch();
    art.Shape(curtains, PanelArt::Dim, 0, true);

    // The content is inactive in its own right, so activating the holder in Start does not by
    // itself show it.
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    art.Shape(content, PanelArt::Board, 0, true);
    // The notch fitting moves this inner frame, never the sheet the moves animate.
    auto& frame = art.Node("SafeFrame", content);
    PanelArt::Rect(frame).Stretch();
    auto& displacer = frame.AddComponent<Hearts::Ui::StretchedRectNotchDisplacer>();
    displacer.content = &PanelArt::Rect(frame);

    // Anchored to both top corners with a width delta of 0, the header follows the frame's width.
    // The pivot at its top edge makes it hang HeaderHeight units down from there.
    auto& header = art.Node("Header", frame);
    auto& headerRect = PanelArt::Rect(header);
    headerRect.SetAnchors(PanelArt::TopLeft, PanelArt::TopRight);
    headerRect.SetPivot(PanelArt::TopMiddle);
    headerRect.SetSizeDelta({0, L::HeaderHeight});
    art.Shape(header, L::HeaderFill, 0);
    // The caption is left empty, since the title depends on the screen. Auto-sizing lets a long
    // title shrink from TitleSize down to TitleMinSize.
    auto& title = art.Box("Title", header, PanelArt::Middle, {L::TitleWidth, L::HeaderHeight});
    auto& titleText = art.Caption(title, "", L::TitleSize, L::HeaderInk);
    titleText.SetBold(true);
    titleText.SetAutoSize(true, L::TitleMinSize, L::TitleSize);

    auto& backArrow = art.Box("BackArrow", header, PanelArt::MiddleLeft, L::BackSize, {L::BackX, 0});
    auto& backImage = art.Shape(backArrow, L::BackFill, L::BackRadius, true);
    auto& backButton = backArrow.AddComponent<Button>();
    backButton.SetTargetGraphic(&backImage);
    auto& arrow = art.Box("Arrow", backArrow, PanelArt::MiddleLeft, L::ArrowSize);
    art.Caption(arrow, "<", L::ArrowTextSize, L::HeaderInk).SetBold(true);
    // A child of the back arrow, so it moves and hides together with it.
    auto& prevTitle = art.Box("PrevTitle", backArrow, PanelArt::MiddleLeft, L::PrevTitleSizeBox, L::PrevTitlePlace);
    auto& prevTitleText = art.Caption(prevTitle, "", L::PrevTitleSize, L::PrevTitleInk, TextAnchor::MiddleLeft);
    prevTitleText.SetAutoSize(true, L::PrevTitleMinSize, L::PrevTitleSize);
    // Without wrapping, a long previous title stays on one line and has to shrink instead.
    prevTitleText.SetWrap(false);

    auto& controlHolder = art.Box("Control", header, PanelArt::MiddleRight, L::ControlSize, {L::ControlX, 0});
    auto& button =
        art.MakeButton("Button", controlHolder, "", PanelArt::Accent, PanelArt::OnAccent, L::ControlTextSize);
    PanelArt::Rect(button.Owner()).Stretch();
    // This button and the items row below fill the same area and both start hidden, because the
    // control type of the screen on top decides which of them is wanted.
    button.Owner().SetActive(false);
    auto& items = art.Node("Items", controlHolder, false);
    PanelArt::Rect(items).Stretch();
    auto& itemsGroup = items.AddComponent<CanvasGroup>();
    auto& undoIcon = art.Box("UndoIcon", items, PanelArt::MiddleLeft, L::UndoIconSize, {L::UndoIconX, 0});
    art.Shape(undoIcon, L::UndoIconFill, L::UndoIconRadius);
    auto& undoGlyph = art.Node("Glyph", undoIcon);
    PanelArt::Rect(undoGlyph).Stretch();
    art.Caption(undoGlyph, "\u21b6", L::UndoGlyphSize, PanelArt::Ink).SetBold(true);
    auto& undos = art.Box("ItemsUndos", items, PanelArt::MiddleRight, L::UndosSize, {L::UndosX, 0});
    auto& undosText = art.Caption(undos, "0", L::UndosTextSize, L::HeaderInk, TextAnchor::MiddleRight);
    undosText.SetBold(true);
    auto& control = controlHolder.AddComponent<UiUtilsHeaderControl>();
    control.Button = &button;
    // The button is already inactive here, so the search for its caption has to include inactive
    // objects.
    control.ButtonText = button.Owner().GetComponentInChildren<Text>(true);
    control.ItemsContent = &itemsGroup;
    control.ItemsUndos = &undosText;

    auto& screens = art.Node("Screens", frame);
    // The last inset is the top one: it keeps the screens below the header.
    PanelArt::Rect(screens).Stretch(0, 0, 0, L::HeaderHeight);
    auto& indicator = art.Box("Indicator", frame, PanelArt::Middle, L::IndicatorSize);
    // Only this inner node is inactive. The indicator component sits on its active parent, so
    // hiding the content does not switch off the component itself.
    auto& spinnerContent = art.Node("Content", indicator, false);
    PanelArt::Rect(spinnerContent).Stretch();
    auto& spinner = indicator.AddComponent<UiToolkit::UiActivityIndicator>();
    spinner.Content = &spinnerContent;
    spinner.Image = &art.Shape(spinnerContent, L::IndicatorFill, L::IndicatorRadius);
    spinner.Icon = &PanelArt::Rect(spinnerContent);

    auto& switcher = holder.AddComponent<UiUtilsSwitcher>();
    switcher.notchDisplacer = &displacer;
    switcher.Content = &PanelArt::Rect(content);
    switcher.Curtains = &curtains;
    switcher.BackArrow = &backArrow;
    switcher.Title = &titleText;
    switcher.PrevTitle = &prevTitleText;
    // The same constant placed the previous title above, so the switcher's resting position
    // matches the layout.
    switcher.PrevTitlePosition = L::PrevTitlePlace;
    switcher.BackButton = &backButton;
    switcher.Control = &control;
    switcher.Indicator = &spinner;

    parts.Holder = &holder;
    parts.Switcher = &switcher;
    parts.Screens = &screens;
    return parts;
}

Engine::GameObject& UtilitySheet::ScreenHolder(PanelArt& art, const Parts& sheet, const std::string& name) {
    auto& holder = art.Node(name, *sheet.Screens, false);
    PanelArt::Rect(holder).Stretch();
    // Attach looks this child up by its name, so the two strings must stay equal, or the screen
    // gets no BodyContent.
    auto& body = art.Node("BodyContent", holder);
    PanelArt::Rect(body).Stretch();
    art.Shape(body, PanelArt::Sheet, 0, true);
    return holder;
}

// Expects a screen whose owner came from ScreenHolder, and a Parts value with a switcher set. Each
// call adds an entry to Bodies, so a screen is attached once.
void UtilitySheet::Attach(const Parts& sheet, UiUtilityPanel& screen, const char* titleKey,
                          UtilsHeaderControlType controlType, const char* controlKey) {
    screen.Switcher = sheet.Switcher;
    screen.Title = {titleKey};
    screen.ControlType = controlType;
    screen.Control = {controlKey};
    // Only direct children are searched. With no match, BodyContent keeps the value it had.
    for (auto* child : screen.Owner().Children())
        if (child->Name() == "BodyContent") screen.BodyContent = child->GetComponent<RectTransform>();
    // The sheet has one busy indicator, and each attached screen shares it.
    screen.Indicator = sheet.Switcher->Indicator;
    sheet.Switcher->Bodies.emplace_back(&screen);
}

void UtilitySheet::Start(const Parts& sheet) {
    if (sheet.Holder) sheet.Holder->SetActive(true);
}

}  // namespace Hearts
