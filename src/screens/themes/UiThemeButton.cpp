#include "screens/themes/UiThemeButton.h"

#include "engine/Routine.h"
#include "screens/sheet/StoreReadyWait.h"
#include "screens/themes/UiUtilityThemes.h"

namespace Hearts {

void UiThemeButton::Awake() {
    if (auto* button = Btn.Get()) button->OnClick().AddListener([this] { OnClick(); });
}

// On every activation: a deactivation ends the wait, which would leave the button off for the scene.
void UiThemeButton::OnEnable() {
    StartRoutine(StoreReadyWait::Run({Btn}));
}

void UiThemeButton::OnClick() {
    if (auto* indicator = Indicator.Get()) indicator->Show({1, 1, 1, 1});
    if (auto* themes = Themes.Get()) themes->Show();
}

}  // namespace Hearts
