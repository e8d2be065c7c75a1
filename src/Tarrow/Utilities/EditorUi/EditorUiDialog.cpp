/*
 * Shows a modal-style dialog drawn in immediate mode, with one shared instance behind a static
 * entry point. Alert fetches or builds that instance, activates its object and stores the texts
 * and actions. From then on OnGUI readies the skin, fits font and window to the screen and draws
 * the body from the stored fields. A pressed button runs its action and then hides the object,
 * which keeps it for the next Alert.
 */
#include "Tarrow/Utilities/EditorUi/EditorUiDialog.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/GameObject.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"

namespace Tarrow::Utilities::EditorUi {

namespace {

std::string Upper(std::string text) {
    // The cast matters because toupper is undefined for negative char values. Work goes byte by
    // byte, so multi-byte characters are not converted as a whole.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A share of the screen with a pixel cap: at 0.8 and 900, a screen 1000 wide asks for 800, while
// one 1920 wide asks for 1536 and meets the cap.
Engine::Gui::GuiLayoutOption Sized(const Engine::Gui::ImmediateGui& gui, float widthFactor, float maxWidth) {
    return {.width = gui.ScreenWidth() * widthFactor, .maxWidth = maxWidth};
}

}  // namespace

Engine::Handle<EditorUiDialog>& EditorUiDialog::Shared() {
    static Engine::Handle<EditorUiDialog> shared;
    return shared;
}

EditorUiDialog& EditorUiDialog::Instance() {
    // The handle gives null once the dialog is gone, which leads to a new one.
    if (EditorUiDialog* dialog = Shared().Get()) return *dialog;
    return Create();
}

// Builds a new dialog on each call and makes it the shared one; Instance is the way to reuse an
// existing dialog. It needs a running world and throws std::logic_error without one.
EditorUiDialog& EditorUiDialog::Create() {
    Engine::World* world = Engine::World::Current();
    if (!world) throw std::logic_error("EditorUiDialog: there is no running world");
    auto& object = world->CreateObject(ObjectName);
    object.AddComponent<Engine::Ui::RectTransform>();
    auto& canvas = object.AddComponent<Engine::Ui::Canvas>();
    canvas.SetRenderMode(Engine::Ui::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(SortingOrder);
    object.AddComponent<Engine::Ui::CanvasScaler>();
    auto& dialog = object.AddComponent<EditorUiDialog>();
    // The pointer reaches the dialog's buttons through the GUI's input.
    if (!Engine::Gui::GuiInput::Find(*world)) object.AddComponent<Engine::Gui::GuiInput>();

    auto& background = world->CreateObject(BackgroundName, &object);
    auto& rect = background.AddComponent<Engine::Ui::RectTransform>();
    // Anchors at opposite corners with zero offsets stretch the background over its whole parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    background.AddComponent<Engine::Ui::Image>().SetColor({0, 0, 0, 0.25f});
    canvas.SetRaycasterEnabled(true);

    Shared() = Engine::Handle<EditorUiDialog>(&dialog);
    return dialog;
}

void EditorUiDialog::Awake() {
    // Only a starting size; each OnGUI sets width and height again from the GUI's screen.
    windowRect = {0, 0, static_cast<float>(DeviceScreen::Width()), static_cast<float>(DeviceScreen::Height())};
}

void EditorUiDialog::Alert(std::string title, std::string message,
                           std::optional<std::vector<std::string>> buttonList,
                           std::optional<std::vector<Action>> actionList) {
    EditorUiDialog& dialog = Instance();
    dialog.Owner().SetActive(true);
    // An Alert while the dialog is already showing replaces its texts, buttons and actions;
    // nothing is queued.
    dialog.Title = std::move(title);
    dialog.Message = std::move(message);
    dialog.ButtonList = std::move(buttonList);
    dialog.ActionList = std::move(actionList);
}

void EditorUiDialog::Close() {
    Owner().SetActive(false);
}

const Engine::Gui::GuiSkin& EditorUiDialog::GetGUISkin() {
    // The built-in developer skin stands for the "EditorUiSkin" resource: this platform ships no skins.
    if (!guiSkin) guiSkin.emplace();
    return *guiSkin;
}

void EditorUiDialog::OnGUI(Engine::Gui::ImmediateGui& gui) {
    // Called for its side effect: it fills guiSkin, which the font step and SetSkin dereference
    // without a check, so it must stay first.
    GetGUISkin();
    AdjustFontBasedOnScreen(gui);
    AdjustWindowBasedOnScreen(gui);
    gui.SetSkin(*guiSkin);
    windowRect = gui.Window(0, windowRect, "", [&] { OnGUIWindow(gui); });
}

void EditorUiDialog::OnGUIWindow(Engine::Gui::ImmediateGui& gui) {
    // Without a body the dialog could never be answered or closed: title, message, then the buttons.
    DrawTitle(gui, BodyWidthFactor, BodyMaxWidth);
    DrawMessage(gui, BodyWidthFactor, BodyMaxWidth);
    gui.FlexibleSpace();
    DrawButtons(gui, BodyWidthFactor, BodyMaxWidth);
}

void EditorUiDialog::AdjustFontBasedOnScreen(const Engine::Gui::ImmediateGui& gui) {
    auto& skin = *guiSkin;
    // Rounded down to whole units: a width of 1080 gives 32.4, so 32.
    const float size = std::floor(gui.ScreenWidth() * FontScale);
    skin.box.fontSize = skin.button.fontSize = skin.label.fontSize = skin.toggle.fontSize = size;
}

void EditorUiDialog::AdjustWindowBasedOnScreen(const Engine::Gui::ImmediateGui& gui) {
    windowRect.width = gui.ScreenWidth();
    windowRect.height = gui.ScreenHeight();
}

void EditorUiDialog::DrawTitle(Engine::Gui::ImmediateGui& gui, float widthFactor, float maxWidth) {
    if (!Title.empty()) gui.Label(Title, Sized(gui, widthFactor, maxWidth));
}

void EditorUiDialog::DrawMessage(Engine::Gui::ImmediateGui& gui, float widthFactor, float maxWidth) {
    if (!Message.empty()) gui.TextArea(Message, Sized(gui, widthFactor, maxWidth));
}

void EditorUiDialog::DrawButtons(Engine::Gui::ImmediateGui& gui, float widthFactor, float maxWidth) {
    // Without either list no button is drawn at all; an action list that is merely too short still
    // leaves its buttons.
    if (!ButtonList || !ActionList) return;
    // One or two buttons share a row; three or more are stacked.
    const bool row = ButtonList->size() < 3;
    if (row)
        gui.BeginHorizontal();
    else
        gui.BeginVertical();
    gui.FlexibleSpace();
    bool pressed = false;
    // Last text first: the leftmost (topmost) button carries the last text.
    for (size_t i = ButtonList->size(); i-- > 0;) {
        // Each button gets a third of the body: a 1920 screen asks for 512 against a cap of 300.
        if (!gui.Button(Upper((*ButtonList)[i]), Sized(gui, widthFactor / 3, maxWidth / 3))) continue;
        pressed = true;
        // A button with no matching or an empty action simply closes the dialog.
        if (i < ActionList->size() && (*ActionList)[i]) (*ActionList)[i]();
    }
    if (row)
        gui.EndHorizontal();
    else
        gui.EndVertical();
    // Closing waits until the loop is done and the layout group opened above has been ended.
    if (pressed) Close();
}

}  // namespace Tarrow::Utilities::EditorUi
