/*
 * Finds the card back in the item catalogue by ItemId, so the id must be stored before ShowIcon
 * runs, as SetItemConfig does.
 */
#include "screens/themes/UiUtilityThemesCardBackItem.h"

#include "game/record/GameData.h"
#include "screens/themes/ThemeIcons.h"

namespace Hearts {

void UiUtilityThemesCardBackItem::ShowIcon(const std::optional<Engine::Ui::Sprite>&) {
    auto* thumbnail = constructedThumbnail.Get();
    if (!thumbnail) return;
    const auto* data = GameData::Instance();
    const auto* config = data ? data->Config.Items.GetCardBack(ItemId) : nullptr;
    // An unknown item id gets the same empty thumbnail.
    if (!config || !Icons) {
        thumbnail->Setup(std::nullopt);
        return;
    }
    thumbnail->Setup(Icons->Find(config->CardBack));
}

}  // namespace Hearts
