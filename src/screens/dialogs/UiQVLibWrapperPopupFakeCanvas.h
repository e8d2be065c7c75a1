#pragma once
// Marks the one canvas that holds the two in-game stand-ins for the native dialogs.
#include "Tarrow/Framework/SingletonComponent.h"

namespace Hearts {

class UiQVLibWrapperPopupFakeCanvas : public Tarrow::SingletonComponent<UiQVLibWrapperPopupFakeCanvas> {
    ENGINE_TYPE_NAME("Hearts.UiQVLibWrapperPopupFakeCanvas")
};

}  // namespace Hearts
