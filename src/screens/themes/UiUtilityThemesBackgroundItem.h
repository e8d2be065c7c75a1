/*
 * Gives background thumbnails a component type of their own; behaviour is all inherited.
 */
#pragma once
#include "screens/themes/UiUtilityThemesItem.h"

namespace Hearts {

class UiUtilityThemesBackgroundItem : public UiUtilityThemesItem {
    ENGINE_TYPE_NAME("Hearts.UiUtilityThemesBackgroundItem")
};

}  // namespace Hearts
