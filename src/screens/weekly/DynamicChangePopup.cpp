/*
 * Fills a grid with one thumbnail per image and then slides the popup in. A rebuild destroys the
 * former thumbnails first, and the kept handles let a press clear the other selection frames
 * before it marks its own and reports the image with its index. A press leaves the popup open; the
 * OK button closes it.
 */
#include "screens/weekly/DynamicChangePopup.h"

#include <stdexcept>

#include "engine/Ui/RectTransform.h"
#include "engine/World.h"

namespace Hearts {

void DynamicChangePopup::Initialise() {
    Popup::Initialise();
    if (auto* ok = okButton.Get()) ok->OnClick().AddListener([this] { OnClose(); });
}

// The two aspect ratios decide which bound limits the size: a 200 by 100 image in bounds of 400 by
// 400 is the wider one (2 > 1), so it takes the full width and becomes 400 by 200.
Engine::Ui::Vec2 DynamicChangePopup::FitAspectRatioInsideBounds(Engine::Ui::Vec2 imageSize, float maxX, float maxY) {
    const float w = imageSize.x, h = imageSize.y;
    if (w / h <= maxX / maxY) return {w * maxY / h, maxY};
    return {maxX, h * maxX / w};
}

void DynamicChangePopup::SetupThumbnails(const std::vector<std::string>& images, int selectedIndex,
                                         bool singleImage, bool landscape) {
    // Raised before anything is destroyed, so the former grid stays as it was.
    if (images.empty()) throw std::runtime_error("No thumbnails found for selection.");
    for (auto& thumbnail : activeOnContainerThumbnails)
        if (auto* live = thumbnail.Get()) GetWorld().Destroy(live->Owner());
    activeOnContainerThumbnails.clear();
    if (auto* panel = movableContainer.Get()) panel->SetSizeWithCurrentAnchors(1, landscape ? 575.0f : 730.0f);
    if (auto* grid = gridLayoutGroup.Get()) {
        grid->SetCellSize(landscape ? Engine::Ui::Vec2{204, 154} : Engine::Ui::Vec2{104, 142});
        grid->SetConstraint(Engine::Ui::GridConstraint::FixedColumnCount, landscape ? 2 : 4);
    }
    auto* container = thumbnailContainer.Get();
    if (!container || !thumbnailTemplate) return;
    for (size_t i = 0; i < images.size(); ++i) {
        auto* thumbnail = thumbnailTemplate->Instantiate(GetWorld(), container).GetComponent<Thumbnail>();
        if (!thumbnail) continue;
        activeOnContainerThumbnails.emplace_back(thumbnail);
        // Captured by value, because a press comes after the loop, when the caller's list may be
        // gone.
        const ThumbnailData data{images[i], static_cast<int>(i)};
        thumbnail->Setup(images[i], static_cast<int>(i) == selectedIndex, singleImage, landscape,
                         [this, thumbnail, data] {
                             // The member list is read at press time, so it also covers thumbnails
                             // added after this one.
                             for (auto& other : activeOnContainerThumbnails)
                                 if (auto* live = other.Get()) live->SetSelected(false);
                             thumbnail->SetSelected(true);
                             onChoiceSelected.Invoke(data);
                         });
    }
    OnShow();
}

}  // namespace Hearts
