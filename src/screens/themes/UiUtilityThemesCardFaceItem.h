/*
 * Gives card-face thumbnails a component type of their own; behaviour is all inherited.
 */
#pragma once
#include "screens/themes/UiUtilityThemesItem.h"

namespace Hearts {

class UiUtilityThemesCardFaceItem : public UiUtilityThemesItem {
    ENGINE_TYPE_NAME("Hearts.UiUtilityThemesCardFaceItem")
};

}  // namespace Hearts
