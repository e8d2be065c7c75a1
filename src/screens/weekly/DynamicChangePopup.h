#pragma once
// A grid of thumbnails to choose one from; created at start-up with the weekly popup, shown by nothing.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/UiEvent.h"
#include "engine/Ui/UiTemplate.h"
#include "engine/Ui/Vec2.h"
#include "screens/weekly/Popup.h"
#include "screens/weekly/Thumbnail.h"
#include "screens/weekly/ThumbnailData.h"
#include "screens/weekly/WeeklyEventProperties.h"

namespace Hearts {

class DynamicChangePopup : public Popup {
    ENGINE_TYPE_NAME("Hearts.DynamicChangePopup")
public:
    WeeklyEventProperties eventProperties;
    Engine::Handle<Engine::Ui::GridLayoutGroup> gridLayoutGroup;
    Engine::Handle<Engine::Ui::Button> okButton;
    Engine::Handle<Engine::GameObject> thumbnailContainer;
    // Builds one thumbnail (an object carrying a Thumbnail) under the container.
    std::optional<Engine::Ui::UiTemplate> thumbnailTemplate;
    std::vector<Engine::Handle<Thumbnail>> activeOnContainerThumbnails;
    Engine::Ui::UiEvent<ThumbnailData> onChoiceSelected;

    void Initialise() override;
    // std::runtime_error for an empty list.
    void SetupThumbnails(const std::vector<std::string>& images, int selectedIndex, bool singleImage, bool landscape);

    // The image's size scaled to fit inside the bounds, its aspect kept.
    static Engine::Ui::Vec2 FitAspectRatioInsideBounds(Engine::Ui::Vec2 imageSize, float maxX, float maxY);
};

}  // namespace Hearts
