/*
 * Puts a picture on one thumbnail, shows either the single image or the repeated ones, and wires
 * the press. Setup can run again on the same object, since it sets the visibility for both modes
 * and replaces the listener.
 */
#include "screens/weekly/Thumbnail.h"

#include "engine/GameObject.h"
#include "screens/panels/PanelArt.h"

namespace Hearts {

void Thumbnail::Setup(const std::string& image, bool selected, bool singleImageMode, bool landscape,
                      std::function<void()> onPressed) {
    const Engine::Ui::Sprite picture = PanelArt::TextureSprite(image);
    if (auto* frame = selectedImage.Get()) frame->SetSprite(landscape ? landscapeSprite : portraitSprite);
    if (auto* single = singleImage.Get()) {
        single->Owner().SetActive(singleImageMode);
        if (singleImageMode) single->SetSprite(picture);
    }
    for (auto& entry : images)
        if (auto* shown = entry.Get()) {
            shown->Owner().SetActive(!singleImageMode);
            if (!singleImageMode) shown->SetSprite(picture);
        }
    SetSelected(selected);
    if (auto* button = selectionButton.Get()) {
        // Cleared first, so that one press runs one handler after a repeated Setup.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(std::move(onPressed));
    }
}

void Thumbnail::SetSelected(bool selected) {
    // The frame object's active state is the selection; no separate flag holds it.
    if (auto* frame = selectedImage.Get()) frame->Owner().SetActive(selected);
}

}  // namespace Hearts
