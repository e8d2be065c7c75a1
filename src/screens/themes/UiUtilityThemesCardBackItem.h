#pragma once
// A card-back thumbnail shows the full card-back image on its constructed thumbnail, not the list icon.
#include "screens/themes/ConstructedThumbnail.h"
#include "screens/themes/UiUtilityThemesItem.h"

namespace Hearts {

class UiUtilityThemesCardBackItem : public UiUtilityThemesItem {
    ENGINE_TYPE_NAME("Hearts.UiUtilityThemesCardBackItem")
public:
    Engine::Handle<ConstructedThumbnail> constructedThumbnail;

protected:
    void ShowIcon(const std::optional<Engine::Ui::Sprite>& icon) override;
};

}  // namespace Hearts
