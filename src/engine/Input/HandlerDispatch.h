#pragma once
// Finding and calling pointer-event handlers on an object: shared by the world's input system and the
// UI event system, so both route events the same way.

#include "engine/GameObject.h"
#include "engine/Guard.h"

namespace Engine::HandlerDispatch {

template <class Handler>
bool Handles(const GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsDestroyed() && component.Enabled() && dynamic_cast<Handler*>(&component)) return true;
    }
    return false;
}

// The object itself or the first ancestor with a handler of this kind.
template <class Handler>
GameObject* HandlerOf(GameObject* object) {
    for (; object; object = object->Parent())
        if (!object->IsDestroyed() && Handles<Handler>(*object)) return object;
    return nullptr;
}

// Calls every enabled handler of this kind on the object; a throwing one is logged and the rest still run.
template <class Handler, class Call>
void Send(GameObject* object, const char* what, Call call) {
    if (!object || object->IsDestroyed()) return;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || component.IsDestroyed() || !component.Enabled()) continue;
        Guard::Run(what, object->Name(), [&] { call(*handler); });
    }
}

}  // namespace Engine::HandlerDispatch
