#pragma once
// One choice of the thumbnail grid: its image (single or repeated), its selection frame and its button.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Sprite.h"

namespace Hearts {

class Thumbnail : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.Thumbnail")
public:
    Engine::Handle<Engine::Ui::Image> singleImage;
    std::vector<Engine::Handle<Engine::Ui::Image>> images;
    Engine::Handle<Engine::Ui::Image> selectedImage;
    Engine::Handle<Engine::Ui::Button> selectionButton;
    Engine::Ui::Sprite landscapeSprite;
    Engine::Ui::Sprite portraitSprite;

    void Setup(const std::string& image, bool selected, bool singleImageMode, bool landscape,
               std::function<void()> onPressed);
    void SetSelected(bool selected);
    // The image of its first entry.
    Engine::Ui::Image* FirstImage() const { return images.empty() ? nullptr : images.front().Get(); }
    operator Engine::Ui::Image*() const { return FirstImage(); }
};

}  // namespace Hearts
