#pragma once
// A debug page class as the menu sees it: its short name (the sort key of the tab order), its type and
// how to add one to a page container.

#include <functional>
#include <string>
#include <typeindex>

#include "engine/GameObject.h"
#include "engine/TypeName.h"

namespace Tarrow::DebugMenu {

class DebugMenuPage;

struct DebugPageType {
    std::string ShortName;
    std::type_index Type = typeid(void);
    std::function<DebugMenuPage&(Engine::GameObject& container)> Add;

    template <class T>
    static DebugPageType Of() {
        return {std::string(Engine::TypeName<T>::Short), typeid(T),
                [](Engine::GameObject& container) -> DebugMenuPage& { return container.AddComponent<T>(); }};
    }
};

}  // namespace Tarrow::DebugMenu
