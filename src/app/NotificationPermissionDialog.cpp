/*
 * Asks the notification-permission question while the shared permissions object has a pending
 * request, and hands the chosen answer back to it. The dialog keeps no open or closed state of its
 * own: Showing() asks the permissions object each time, so the question ends when the request
 * does. OnGUI() records where the buttons were drawn for code that wants to find them.
 */
#include "NotificationPermissionDialog.h"

#include "OverlayDialogFrame.h"
#include "engine/GameObject.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/World.h"

namespace HeartsApp {

NotificationPermissionDialog& NotificationPermissionDialog::Create(
    Engine::World& world, std::shared_ptr<Platform::Android::AndroidPermissions> permissions, std::string appName) {
    auto& object = world.CreateObject(ObjectName);
    auto& dialog = object.AddComponent<NotificationPermissionDialog>();
    dialog.permissions_ = std::move(permissions);
    dialog.appName_ = std::move(appName);
    // Presses reach the buttons through the GUI's input.
    if (!Engine::Gui::GuiInput::Find(world)) object.AddComponent<Engine::Gui::GuiInput>();
    world.DontDestroyOnLoad(object);
    return dialog;
}

bool NotificationPermissionDialog::Showing() const {
    // False as well when no permissions object was given, so OnGUI() may use permissions_ freely
    // after this check.
    return permissions_ && permissions_->HasPendingRequest();
}

void NotificationPermissionDialog::OnGUI(Engine::Gui::ImmediateGui& gui) {
    if (!Showing()) {
        // Old places are dropped, so that the accessors do not point at buttons that are no longer
        // drawn.
        allow_.reset();
        deny_.reset();
        return;
    }
    const auto frame = OverlayDialogFrame::Begin(gui, skin_, FontScale, WindowWidthShare, WindowHeightShare, Shade);
    const Engine::RectF rect = frame.Window;
    const float size = frame.FontSize;
    const float body = rect.width - 4 * size;
    std::optional<Platform::Android::AndroidPermissions::Answer> answer;
    // The measuring sweep draws nothing: a button's place is known once the pass has drawn it.
    auto placed = [&gui](std::size_t before) -> std::optional<Engine::RectF> {
        if (gui.Covered().size() <= before) return std::nullopt;
        return gui.Covered().back();
    };
    gui.Window(1, rect, "", [&] {
        gui.TextArea("Allow " + appName_ + " to send you\nnotifications?", Engine::Gui::GuiLayoutOption::Width(body));
        // This pushes the button row to the bottom of the window; the one inside the row pushes
        // both buttons to the right.
        gui.FlexibleSpace();
        gui.BeginHorizontal();
        gui.FlexibleSpace();
        std::size_t before = gui.Covered().size();
        // On a screen 1000 wide the window is 840 and body 680, so two buttons of 306 leave 68
        // over.
        if (gui.Button("Don't allow", Engine::Gui::GuiLayoutOption::Width(body * 0.45f)))
            answer = Platform::Android::AndroidPermissions::Answer::Deny;
        if (auto drawn = placed(before)) deny_ = drawn;
        before = gui.Covered().size();
        if (gui.Button("Allow", Engine::Gui::GuiLayoutOption::Width(body * 0.45f)))
            answer = Platform::Android::AndroidPermissions::Answer::Allow;
        if (auto drawn = placed(before)) allow_ = drawn;
        gui.EndHorizontal();
    });
    // Answered only after the window is complete, so the request does not change in the middle of
    // its layout.
    if (answer) permissions_->AnswerPending(*answer);
}

}  // namespace HeartsApp
