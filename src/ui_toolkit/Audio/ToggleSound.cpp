/*
 * Plays ButtonClick on the press itself, not on its release, and stays silent without an
 * AudioManager.
 */
#include "ui_toolkit/Audio/ToggleSound.h"

#include "ui_toolkit/Audio/AudioManager.h"

namespace UiToolkit {

void ToggleSound::OnPointerDown(const Engine::PointerEventData&) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioTag::ButtonClick);
}

}  // namespace UiToolkit
