/*
 * Builds the pieces the two table overlays share: a stretched root with a dim backdrop, square
 * pictures from the overlay folder, and empty marker rectangles. An overlay's Build calls Content
 * first and hangs its pictures and markers under the object that owns the returned group. The root
 * is left inactive, so nothing shows until the animation activates it.
 */
#include "game/Animation/TableOverlayArt.h"

#include "engine/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"
#include "game/View/TableLook.h"

namespace Hearts {

Engine::Ui::CanvasGroup& TableOverlayArt::Content(Engine::GameObject& canvasRoot, const std::string& name) {
    auto& content = canvasRoot.GetWorld().CreateObject(name, &canvasRoot);
    content.AddComponent<Engine::Ui::RectTransform>().Stretch();
    auto& group = content.AddComponent<Engine::Ui::CanvasGroup>();
    // Overlays only show: presses go through to the table.
    group.SetBlocksRaycasts(false);
    // The backdrop is made here, ahead of the pictures and markers that callers add to the same
    // parent later.
    auto& dim = content.GetWorld().CreateObject("Dim", &content);
    dim.AddComponent<Engine::Ui::RectTransform>().Stretch();
    auto& dimImage = dim.AddComponent<Engine::Ui::Image>();
    dimImage.SetColor(TableLook::OverlayDimColor);
    dimImage.SetRaycastTarget(false);
    content.SetActive(false);
    return group;
}

Engine::Ui::RectTransform& TableOverlayArt::Picture(Engine::GameObject& parent, const std::string& picture,
                                                    Engine::Ui::Vec2 size) {
    auto& object = parent.GetWorld().CreateObject(picture, &parent);
    auto& rect = object.AddComponent<Engine::Ui::RectTransform>();
    rect.SetSizeDelta(size);
    auto& image = object.AddComponent<Engine::Ui::Image>();
    // The name serves as both object name and file name. The source square is in texture pixels,
    // independent of the canvas size set above.
    image.SetSprite(Engine::Ui::Sprite{
        Folder + picture, {0, 0, TableLook::OverlayPicturePixels, TableLook::OverlayPicturePixels}});
    image.SetRaycastTarget(false);
    return rect;
}

Engine::Ui::RectTransform& TableOverlayArt::Marker(Engine::GameObject& parent, const std::string& name,
                                                   Engine::Ui::Vec2 position, float rotationZ) {
    // No Image is added, so a marker draws nothing and only holds a position and turn for the
    // animations to read.
    auto& rect = parent.GetWorld().CreateObject(name, &parent).AddComponent<Engine::Ui::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetRotationZ(rotationZ);
    return rect;
}

}  // namespace Hearts
