#pragma once
// Children left to right (see LinearLayoutGroup).

#include "engine/Ui/LinearLayoutGroup.h"

namespace Engine::Ui {

class HorizontalLayoutGroup : public LinearLayoutGroup {
    ENGINE_TYPE_NAME("Engine.Ui.HorizontalLayoutGroup")

public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Engine::Ui
