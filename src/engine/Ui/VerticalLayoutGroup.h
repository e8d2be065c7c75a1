#pragma once
// Children top to bottom (see LinearLayoutGroup).

#include "engine/Ui/LinearLayoutGroup.h"

namespace Engine::Ui {

class VerticalLayoutGroup : public LinearLayoutGroup {
    ENGINE_TYPE_NAME("Engine.Ui.VerticalLayoutGroup")

public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Engine::Ui
