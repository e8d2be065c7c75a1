#pragma once
// The running game: scene objects, scenes, time, routines and the frame loop. One call of Step runs exactly
// one frame, in this order:
//
//   1 clocks        frame time read from the clock
//   2 OS events     the events hook, then pause, focus and quit transitions
//   3 continuations unscaled task delays that are due, then the continuation queue is drained
//   4 start         Start of components enabled since the last start step (and of any enabled meanwhile)
//   5 update        Update in component creation order
//   6 routines      routines whose wait is over; then LateUpdate
//   7 tweens        the tweens hook, then delayed calls and timers
//   8 end of frame  end-of-frame waits, deferred destroys, a requested scene load, a requested quit
//   9 render        the render hook (none headless)
//
// Run loops Step and paces to the target frame rate. While the app is paused (minimised) and an idle wait
// is given, it sleeps in that wait (the window's event wait, which an event ends early) between frames
// until the next timed work is due (delayed calls, task delays, timed routine waits), at most
// PausedPollInterval, so that timed work keeps its time and nothing else is spent. Component.h gives the
// callback order.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Input/Keyboard.h"
#include "engine/ObjectTable.h"
#include "engine/Signal.h"
#include "engine/StartupHooks.h"
#include "engine/Time.h"

namespace Engine {

class RoutineScheduler;

enum class FrameHook { Events, Tweens, Render };

// What the platform reports about the app window; the world turns them into pause and focus transitions.
enum class AppEvent { Minimized, Restored, FocusLost, FocusGained, CloseRequested };

class World {
public:
    explicit World(std::unique_ptr<Clock> clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that is running: the last one made, while it lives.
    static World* Current();

    // --- objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
    // Marks at once (handles read null, no more updates, its routines stop); callbacks and removal at the
    // end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps a root object and its subtree across scene loads; a child is first moved to the root.
    void DontDestroyOnLoad(GameObject& object);
    // Takes a root object and its subtree out of Roots, Find and FindObjectsOfType for good, and keeps it
    // across scene loads; a child is first moved to the root. For the library's own bookkeeping objects.
    void Hide(GameObject& object);
    // The first active object with exactly this name, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The root objects in order, hidden ones left out.
    std::vector<GameObject*> Roots() const;

    // --- scenes
    void AddScene(std::string name, std::function<void(World&)> builder);
    // Loads at the end of this frame; false (logged) for a scene nobody added.
    bool LoadScene(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    Signal<const std::string&>& SceneLoaded() { return sceneLoaded_; }
    Signal<const std::string&>& SceneUnloaded() { return sceneUnloaded_; }

    // --- start-up, frames, app state
    // Runs the start-up hook phases around building the first scene, at once. Call once, before Step.
    void Start(std::string_view firstScene, const StartupHooks& hooks = StartupHooks::Registered());
    void Step();
    void Run();
    // Run's sleep while paused: returns by `until` (clock time) or earlier; none sleeps on the clock.
    void SetIdleWait(std::function<void(std::chrono::nanoseconds until)> wait) {
        idleWait_ = std::move(wait);
    }
    static constexpr std::chrono::milliseconds PausedPollInterval{250};
    // The clock time at which a paused Run next steps after a frame begun at `frameStart`.
    std::chrono::nanoseconds PausedWakeTime(std::chrono::nanoseconds frameStart) const;
    void SetHook(FrameHook hook, std::function<void()> action);
    void PostAppEvent(AppEvent event);
    bool HasFocus() const { return focused_; }
    bool IsPaused() const { return paused_; }
    // At the end of this frame: OnApplicationQuit everywhere, the quitting notification, then every object
    // is destroyed and Step does nothing more.
    void Quit() { quitRequested_ = true; }
    bool HasQuit() const { return hasQuit_; }
    Signal<>& Quitting() { return quitting_; }
    // Raised after every component has heard a focus or pause change, so whoever makes the written state
    // durable runs after every writer, whatever order they were created in.
    Signal<>& AppStateChanged() { return appStateChanged_; }

    // Moves on with every change drawing reads: objects made, destroyed, moved in the hierarchy or switched
    // on or off, components added, enabled or disabled, and the drawn state the engine's drawn components
    // set. A frame with the version of the last drawn one draws the same picture.
    uint64_t DrawnStateVersion() const { return drawnStateVersion_; }
    void NoteDrawnChange() { ++drawnStateVersion_; }

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    // Keys that went down this frame (the window presses them).
    Keyboard& GetKeyboard() { return keyboard_; }
    Clock& GetClock() { return *clock_; }
    RoutineScheduler& Routines() { return *routines_; }

    // --- delayed calls and timers (frame step 7)
    DelayedCallId InvokeAfter(double seconds, std::function<void()> call, TimeBase base = TimeBase::Scaled,
                              GameObject* owner = nullptr);
    DelayedCallId InvokeEvery(double intervalSeconds, std::function<void()> call,
                              TimeBase base = TimeBase::Scaled, GameObject* owner = nullptr);
    bool CancelCall(DelayedCallId id) { return delayedCalls_.Cancel(id); }
    // Posts `continuation` to the continuation queue once `delay` of unscaled time has passed (step 3).
    void PostAfter(std::chrono::nanoseconds delay, std::function<void()> continuation);

    size_t ObjectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Component;

    void AttachComponent(GameObject& object, Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void SetParent(GameObject& object, GameObject* parent);
    void SetSiblingIndex(GameObject& object, int index);
    void UpdateActiveState(GameObject& object);

    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void MarkDestroyed(GameObject& object);
    void RemoveObject(GameObject& object);
    void ProcessDestroys();
    void LoadNow(const std::string& name);
    void QuitNow();
    void DestroyAll();
    void DeliverAppEvents();
    void SetFocus(bool focused);
    void SetPause(bool paused);
    void RunStarts();
    void RunHook(FrameHook hook);
    void NotifyChildrenChanged(GameObject& parent);
    static bool InHiddenTree(const GameObject& object);
    std::vector<GameObject*>& SiblingsOf(GameObject& object);

    struct TypedComponents {
        uint64_t Version = 0;
        std::vector<std::pair<Component*, void*>> Entries;  // each with its pointer as the type asked for
    };
    // The components of a type (or deriving from it) in creation order, destroyed and inactive ones too.
    template <class T>
    const std::vector<std::pair<Component*, void*>>& ComponentsOfType() const;

    template <class Callback>
    void Call(Component& component, const char* name, Callback callback);
    template <class Callback>
    void Broadcast(const char* name, Callback callback);

    ObjectTable table_;  // first: outlives every object
    std::unique_ptr<Clock> clock_;
    std::chrono::nanoseconds startNanos_{0};
    Time time_;
    Keyboard keyboard_{time_};
    std::unique_ptr<RoutineScheduler> routines_;  // a pointer: keeps the coroutines out of this header
    DelayedCalls delayedCalls_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order
    uint64_t componentsVersion_ = 1;      // moves on whenever components_ changes
    uint64_t drawnStateVersion_ = 1;
    mutable std::unordered_map<std::type_index, TypedComponents> typed_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> componentsToDestroy_;
    std::vector<GameObject*> objectsToDestroy_;
    bool removedSome_ = false;
    std::vector<std::pair<std::chrono::nanoseconds, std::function<void()>>> delays_;
    std::unordered_map<std::string, std::function<void(World&)>> scenes_;
    std::string activeScene_;
    std::string requestedScene_;
    Signal<const std::string&> sceneLoaded_{"SceneLoaded"};
    Signal<const std::string&> sceneUnloaded_{"SceneUnloaded"};
    Signal<> quitting_{"Quitting"};
    Signal<> appStateChanged_{"AppStateChanged"};
    std::function<void()> hooks_[3];
    std::function<void(std::chrono::nanoseconds)> idleWait_;
    std::vector<AppEvent> appEvents_;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

template <class T>
const std::vector<std::pair<Component*, void*>>& World::ComponentsOfType() const {
    // Made again only after a component was added or removed: the search runs every frame (the camera,
    // the canvases, the sprites to draw), and testing every component's type each time cost more than
    // the rest of an idle frame.
    TypedComponents& typed = typed_[std::type_index(typeid(T))];
    if (typed.Version != componentsVersion_) {
        typed.Version = componentsVersion_;
        typed.Entries.clear();
        for (Component* component : components_)
            if (auto* found = dynamic_cast<T*>(component)) typed.Entries.emplace_back(component, found);
    }
    return typed.Entries;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& [component, found] : ComponentsOfType<T>()) {
        if (component->IsDestroyed() || (!includeInactive && !component->Owner().ActiveInHierarchy()))
            continue;
        if (InHiddenTree(component->Owner())) continue;
        return static_cast<T*>(found);
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> all;
    for (const auto& [component, found] : ComponentsOfType<T>()) {
        if (component->IsDestroyed() || (!includeInactive && !component->Owner().ActiveInHierarchy()))
            continue;
        if (InHiddenTree(component->Owner())) continue;
        all.push_back(static_cast<T*>(found));
    }
    return all;
}

}  // namespace Engine
