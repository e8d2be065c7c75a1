/*
 * Shows or hides a spinner's image, and turns its icon by a fixed angle whenever enough frame time
 * has gathered.
 */
#include "ui_toolkit/Widgets/UiActivityIndicator.h"

#include "engine/World.h"

namespace UiToolkit {

void UiActivityIndicator::Awake() {
    // The content stays active while the image is hidden, so Update goes on turning the icon.
    if (Engine::GameObject* content = Content.Get()) content->SetActive(true);
    Hide();
}

void UiActivityIndicator::Show(Engine::Ui::Color colorToShow) {
    if (Engine::Ui::Image* image = Image.Get()) {
        image->SetColor(colorToShow);
        image->SetEnabled(true);
    }
}

void UiActivityIndicator::Hide() {
    if (Engine::Ui::Image* image = Image.Get()) image->SetEnabled(false);
}

void UiActivityIndicator::Update() {
    const Engine::GameObject* content = Content.Get();
    if (!content || !content->ActiveSelf()) return;
    time += GetWorld().GetTime().DeltaTime();
    if (time < StepTime) return;
    // Clockwise on the screen is a negative turn about z.
    if (Engine::Ui::RectTransform* icon = Icon.Get()) icon->SetRotationZ(icon->RotationZ() - RotationAngle);
    // The surplus is dropped: with a StepTime of 0.1, frames of 0.04 s turn the icon after 0.12 s,
    // and the next step needs a full 0.1 again.
    time = 0;
}

}  // namespace UiToolkit
