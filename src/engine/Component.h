#pragma once
// A component: behaviour on a scene object. Derive from it, name the class with ENGINE_TYPE_NAME and
// override the callbacks you need. The engine calls them in this order, and keeps the order when objects
// are created, activated, deactivated or destroyed in the middle of a frame:
//
//   Awake        once, when the component exists on an object that is active in the hierarchy: inside
//                AddComponent, or at the object's first activation (an object built inactive gets nothing
//                until then).
//   OnEnable     after Awake and on every later activation or SetEnabled(true).
//   Start        once, at the frame loop's start step before the component's first Update, while enabled
//                and active. Routines started here run their first step inside this call.
//   Update       every frame while started, enabled and active, in creation order.
//   LateUpdate   every such frame, after the routine step.
//   OnDisable    on every deactivation or SetEnabled(false), and before OnDestroy of an enabled component.
//   OnDestroy    at the end of the frame in which the component or its object was destroyed (children
//                before parents), only where Awake ran.
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit
//                on real transitions only, to every awake component of an active object, enabled or not.
//
// Activation runs Awake/OnEnable parent first; deactivation and destruction run OnDisable (OnDestroy)
// children first. Deactivating or destroying an object stops the routines of its components. An exception
// escaping any callback is logged at exception level and the frame goes on.

#include <string_view>
#include <utility>

#include "engine/Object.h"
#include "engine/RoutineHandle.h"
#include "engine/TypeName.h"

namespace Engine {

class GameObject;
class Routine;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    virtual std::string_view FullTypeName() const = 0;
    std::string_view ShortTypeName() const { return Engine::ShortTypeName(FullTypeName()); }

    // Set once the component is attached: use it from Awake on, not in the constructor.
    GameObject& Owner() const { return *owner_; }
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    bool StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The owner's child list changed (added, removed or reordered).
    virtual void OnChildrenChanged() {}

    // Something drawing reads has changed: the next frame is drawn again (see World::DrawnStateVersion).
    void NoteDrawnChange() const;
    // Sets a field drawing reads, noting a change only when the value differs: what is set again every
    // frame to the same value leaves an idle frame undrawn.
    template <class T, class U>
    void Assign(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        NoteDrawnChange();
    }

private:
    friend class World;
    friend class RoutineScheduler;

    GameObject* owner_ = nullptr;
    int hostedRoutines_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered, OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool removed_ = false;  // OnDestroy delivered; freed after the end-of-frame pass
};

}  // namespace Engine

#include "engine/GameObject.h"

template <class T>
T* Engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
