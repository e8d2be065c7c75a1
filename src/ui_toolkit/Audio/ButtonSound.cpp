/*
 * Looks up the button on its own object at Awake, adds a click listener that plays ButtonClick,
 * and takes that listener off by its token in OnDestroy.
 */
#include "ui_toolkit/Audio/ButtonSound.h"

#include "ui_toolkit/Audio/AudioManager.h"

namespace UiToolkit {

void ButtonSound::Awake() {
    button_ = GetComponent<Engine::Ui::Button>();
    Engine::Ui::Button* button = button_.Get();
    if (!button) return;
    token_ = button->OnClick().AddListener([] {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioTag::ButtonClick);
    });
}

void ButtonSound::OnDestroy() {
    // The handle is empty when Awake found no button, and then there is no listener to remove.
    if (Engine::Ui::Button* button = button_.Get()) button->OnClick().RemoveListener(token_);
}

}  // namespace UiToolkit
