/*
 * Asks whether to leave the game, and leaves on Yes. Its back-key handler is pushed once in Start
 * and popped only in OnDestroy, so opening and closing the question does not touch the stack. Show
 * and Hide move the sliding popup and then tell the listeners on the event bus.
 */
#include "screens/panels/UiQuitPanel.h"

#include <exception>

#include "Tarrow/Native/Native.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Ui/Button.h"
#include "engine/World.h"
#include "game/Events/IQuitGamePanelShow.h"
#include "game/Events/GameEventsDispatcher.h"
#include "platform/android/AndroidPlayer.h"
#include "screens/panels/UiBottomSlidingPopup.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

namespace {

// Listeners get true for shown and false for hidden; without a dispatcher nobody is told.
void Announce(bool visible) {
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IQuitGamePanelShow>(
            [visible](IQuitGamePanelShow& listener) { listener.OnQuitGamePanelShow(visible); });
}

}  // namespace

void UiQuitPanel::Awake() {
    if (auto* yes = ButtonYes.Get()) yes->OnClick().AddListener([this] { OnYes(); });
    if (auto* no = ButtonNo.Get()) no->OnClick().AddListener([this] { Hide(); });
}

void UiQuitPanel::Start() {
    // Handlers pushed later lie above this one, so the panel should start before the popups that
    // are meant to take the back key first.
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
}

void UiQuitPanel::OnDestroy() {
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
}

void UiQuitPanel::Show() {
    if (auto* popup = SlidingPopup.Get()) popup->Show();
    Announce(true);
}

void UiQuitPanel::Hide() {
    if (auto* popup = SlidingPopup.Get()) popup->Hide();
    Announce(false);
}

void UiQuitPanel::OnYes() {
    if (!Tarrow::Native::IsRunOnAndroid()) {
        GetWorld().Quit();
        return;
    }
    // Closes the question before the task leaves the screen, so it is not still open if the player
    // returns.
    Hide();
    try {
        auto activity = Platform::Android::AndroidPlayer::CurrentActivity();
        // On Android the true argument lets the call work from any activity of the task, not only
        // from its root.
        activity.Call<bool>("moveTaskToBack", true);
        activity.Dispose();
    } catch (const std::exception& error) {
        // The failure is logged and goes no further, so control still reaches the Quit below.
        Tarrow::Debug::LogError(std::string("Could not send the app to the background: ") + error.what());
    }
    // The desktop stand-in has no background to keep the task in: the program ends as its window's close
    // does, with the record saved.
    GetWorld().Quit();
}

}  // namespace Hearts
