/*
 * Builds a copy of the template, hides it and puts it last among the parent's children.
 */
#include "Tarrow/DebugMenu/DebugMenuTemplate.h"

#include "engine/World.h"

namespace Tarrow::DebugMenu {

Engine::GameObject& DebugMenuTemplate::Copy(Engine::GameObject& parent) const {
    Engine::GameObject& copy = Build(parent.GetWorld(), &parent);
    copy.SetActive(false);
    // The builder is free to ignore the parent it is given, so the link is checked afterwards.
    if (copy.Parent() != &parent) copy.SetParent(&parent);
    copy.SetAsLastSibling();
    return copy;
}

}  // namespace Tarrow::DebugMenu
