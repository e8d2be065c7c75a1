/*
 * Runs the object lifecycle and the frame loop: Step takes the clock, app events, component
 * callbacks, destroys and scene loads through one fixed order. Destruction has two phases: Destroy
 * only flags and queues, while ProcessDestroys later runs the callbacks and frees the memory, so
 * raw pointers in lists and running loops stay valid in between. Component callbacks go through
 * Call, which catches and logs what they throw. A callback may change the world it runs in, which
 * is why flags are set before callbacks, and loops over components go by index and test the flags
 * again.
 */
#include "engine/World.h"

#include <algorithm>
#include <utility>

#include "engine/Guard.h"
#include "engine/RoutineScheduler.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"

namespace Engine {

namespace {
// The latest constructor takes this over. A destructor clears it only while it still points at
// that world, so ending an older world leaves a newer one current.
World* current = nullptr;

void LogError(const std::string& message, std::string_view context = {}) {
    Platform::LogSink::Instance().Write(Platform::LogLevel::Error, message, context);
}
}  // namespace

World::World(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), routines_(std::make_unique<RoutineScheduler>(time_)), delayedCalls_(time_) {
    current = this;
    Platform::MainThreadQueue::Instance().BindMainThread();
    // Time starts at 0 here; frame 1 measures its delta from this moment.
    startNanos_ = clock_->Now();
}

World::~World() {
    // Also after a quit: objects made by the last OnDestroy calls still get theirs.
    DestroyAll();
    // Delays still pending never complete; dropping them here, with the world still current, frees the
    // tasks awaiting them.
    delays_.clear();
    if (current == this) current = nullptr;
}

World* World::Current() {
    return current;
}

// ---------------------------------------------------------------- callbacks

template <class Callback>
void World::Call(Component& component, const char* name, Callback callback) {
    // An exception ends only this one callback: it is logged under the type, callback and object
    // name, and the caller goes on with the next component.
    try {
        callback(component);
    } catch (...) {
        Guard::Log(std::string(component.ShortTypeName()) + "." + name, component.Owner().Name(),
                   std::current_exception());
    }
}

// Tests awoken_ rather than live_, so a component that is switched off still hears the event as
// long as its object is active.
template <class Callback>
void World::Broadcast(const char* name, Callback callback) {
    // Components added by a callback do not get this event.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *components_[i];
        if (component.IsDestroyed() || !component.awoken_ || !component.Owner().ActiveInHierarchy()) continue;
        Call(component, name, callback);
    }
}

void World::Awaken(Component& component) {
    // Set before the call so that Awake may switch its own component on or off:
    // SetComponentEnabled then acts at once, and whoever called Awaken tests live_ afterwards to
    // avoid a second OnEnable.
    component.awoken_ = true;
    Call(component, "Awake", [](Component& c) { c.Awake(); });
}

void World::Enable(Component& component) {
    component.live_ = true;
    // Start runs once in a component's life. startQueued_ keeps a component switched on, off and
    // on again before the next start step from being queued twice.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(&component);
    }
    Call(component, "OnEnable", [](Component& c) { c.OnEnable(); });
}

void World::Disable(Component& component) {
    // Dropped before the callback, so an OnDisable that disables or destroys its own component
    // does not bring on a second OnDisable. A queued start stays queued; RunStarts skips it while
    // live_ is false.
    component.live_ = false;
    Call(component, "OnDisable", [](Component& c) { c.OnDisable(); });
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, GameObject* parent, bool active) {
    // Held by pointer, so references to earlier objects stay valid when objects_ grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), GameObject::Key{}));
    NoteDrawnChange();
    GameObject& object = *objects_.back();
    table_.Add(object);
    object.activeSelf_ = active;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        // An active child under an inactive parent keeps activeSelf_ true but starts with
        // activeInHierarchy_ false; UpdateActiveState raises it when the parent is switched on.
        object.activeInHierarchy_ = active && parent->activeInHierarchy_;
        // MarkDestroyed has already passed over this parent's children, so a late child has to be
        // marked here.
        if (parent->IsDestroyed()) MarkDestroyed(object);
        NotifyChildrenChanged(*parent);
    } else {
        roots_.push_back(&object);
        object.activeInHierarchy_ = active;
    }
    return object;
}

void World::AttachComponent(GameObject& object, Component& component) {
    component.owner_ = &object;
    table_.Add(component);
    components_.push_back(&component);
    // Makes ComponentsOfType rebuild its cached lists on the next search.
    ++componentsVersion_;
    NoteDrawnChange();
    if (object.IsDestroyed()) {
        // Killed before Awake, so awoken_ stays false and OnDestroy is not called for it either.
        table_.Kill(component);
        return;
    }
    // On an inactive object Awake waits until UpdateActiveState first switches the object on.
    if (!object.activeInHierarchy_) return;
    Awaken(component);
    // Awake may have disabled or destroyed the component, switched its object off or already
    // enabled it, so each condition is read afresh.
    if (component.enabled_ && !component.live_ && !component.IsDestroyed() && object.activeInHierarchy_)
        Enable(component);
}

void World::SetComponentEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    NoteDrawnChange();
    // Here only the wish is stored; enabled_ is read again when the component awakens or its
    // object is next activated.
    if (component.IsDestroyed() || !component.awoken_ || !component.Owner().activeInHierarchy_) return;
    if (enabled && !component.live_)
        Enable(component);
    else if (!enabled && component.live_)
        Disable(component);
}

namespace {
// The objects whose active-in-hierarchy state follows `object` (itself and descendants not switched off).
void CollectPreOrder(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.Children())
        if (child->ActiveSelf()) CollectPreOrder(*child, out);
}
// Children come before their parent, so OnDisable runs from the leaves up. With A over B over C
// and B switched off, only A is collected: B and C are already inactive in the hierarchy and stay
// so.
void CollectPostOrder(GameObject& object, std::vector<GameObject*>& out) {
    for (GameObject* child : object.Children())
        if (child->ActiveSelf()) CollectPostOrder(*child, out);
    out.push_back(&object);
}
}  // namespace

void World::UpdateActiveState(GameObject& object) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // Switching on an object whose parent is inactive ends here: the computed state is false, as
    // is the stored one.
    if (active == object.activeInHierarchy_) return;
    NoteDrawnChange();
    std::vector<GameObject*> changed;
    // Flags first for the whole subtree, so every callback sees the final state; callbacks after.
    if (active) {
        CollectPreOrder(object, changed);
        for (GameObject* o : changed) o->activeInHierarchy_ = true;
        for (GameObject* o : changed) {
            // The size is read each time because a callback may add components, and the loop stops
            // as soon as one switches this object off again.
            for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) {
                Component& component = *o->components_[i];
                if (component.IsDestroyed()) continue;
                if (!component.awoken_) Awaken(component);
                if (component.enabled_ && !component.live_ && !component.IsDestroyed() &&
                    o->activeInHierarchy_)
                    Enable(component);
            }
        }
    } else {
        CollectPostOrder(object, changed);
        for (GameObject* o : changed) o->activeInHierarchy_ = false;
        // Routines across the subtree stop before the first OnDisable. Activation does not bring
        // them back; OnEnable has to start them anew.
        for (GameObject* o : changed) routines_->StopAll(*o);
        for (GameObject* o : changed) {
            // Stops if an OnDisable switches the object back on; components not yet reached then
            // simply remain live.
            for (size_t i = 0; i < o->components_.size() && !o->activeInHierarchy_; ++i) {
                Component& component = *o->components_[i];
                if (component.live_) Disable(component);
            }
        }
    }
}

std::vector<GameObject*>& World::SiblingsOf(GameObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

// Tells awake components even when they are switched off. The index loop allows a handler to add
// components to the parent.
void World::NotifyChildrenChanged(GameObject& parent) {
    if (parent.IsDestroyed() || !parent.activeInHierarchy_) return;
    for (size_t i = 0; i < parent.components_.size(); ++i) {
        Component& component = *parent.components_[i];
        if (component.awoken_ && !component.IsDestroyed())
            Call(component, "OnChildrenChanged", [](Component& c) { c.OnChildrenChanged(); });
    }
}

void World::SetParent(GameObject& object, GameObject* parent) {
    if (object.IsDestroyed() || parent == object.parent_) return;
    // Climbs from the new parent to its root. With A over B over C, moving A under C visits C, B
    // and then A, and is refused; otherwise the tree would become a loop that no upward walk could
    // leave.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == &object) {
            LogError("SetParent: an object cannot become a child of itself or of its own descendant",
                     object.name_);
            return;
        }
    }
    GameObject* old = object.parent_;
    NoteDrawnChange();
    // SiblingsOf follows parent_, so the order matters: the erase before the assignment hits the
    // old list, the push_back after it the new one. A null parent means roots_.
    std::erase(SiblingsOf(object), &object);
    object.parent_ = parent;
    SiblingsOf(object).push_back(&object);
    if (parent && parent->IsDestroyed()) MarkDestroyed(object);
    if (old) NotifyChildrenChanged(*old);
    if (parent) NotifyChildrenChanged(*parent);
    // Settled last, so while the two parents are being notified the object can still show the
    // active state it had under the old one.
    UpdateActiveState(object);
}

void World::SetSiblingIndex(GameObject& object, int index) {
    auto& siblings = SiblingsOf(object);
    NoteDrawnChange();
    std::erase(siblings, &object);
    // Clamped after the erase, so the object itself is not counted. For A in the list A, B, C,
    // index 5 becomes 2 and gives B, C, A; index -1 becomes 0 and puts it first.
    const auto at = std::clamp<ptrdiff_t>(index, 0, static_cast<ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + at, &object);
    if (object.parent_) NotifyChildrenChanged(*object.parent_);
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.IsDestroyed()) return;
    // LoadNow reads persistent_ on roots only, so the flag would have no effect on a child.
    if (object.parent_) SetParent(object, nullptr);
    object.persistent_ = true;
}

void World::Hide(GameObject& object) {
    if (object.IsDestroyed()) return;
    DontDestroyOnLoad(object);
    object.hidden_ = true;
}

// hidden_ is set on one object and not copied down, so a descendant learns of it by walking up its
// parents.
bool World::InHiddenTree(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent_)
        if (at->hidden_) return true;
    return false;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> visible;
    visible.reserve(roots_.size());
    for (GameObject* root : roots_)
        if (!root->hidden_) visible.push_back(root);
    return visible;
}

GameObject* World::Find(std::string_view name) const {
    for (GameObject* root : roots_) {
        // An inactive root is skipped with its whole subtree, since nothing below it can be active
        // in the hierarchy.
        if (!root->ActiveInHierarchy() || root->hidden_) continue;
        if (GameObject* found = root->FindInDescendants(name)) return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------- destruction

void World::MarkDestroyed(GameObject& object) {
    // Ends the recursion at branches already marked, whose children were marked with them or on
    // being attached.
    if (object.IsDestroyed()) return;
    NoteDrawnChange();
    table_.Kill(object);
    routines_->StopAll(object);
    for (auto& component : object.components_) table_.Kill(*component);
    for (GameObject* child : object.children_) MarkDestroyed(*child);
}

void World::Destroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    MarkDestroyed(object);
    // Only the top object is queued, as RemoveObject walks down by itself. A child destroyed
    // earlier in the frame may be queued beside its parent; the removed_ test in ProcessDestroys
    // keeps it from being removed twice.
    objectsToDestroy_.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    NoteDrawnChange();
    table_.Kill(component);
    routines_->StopAll(component);
    componentsToDestroy_.push_back(&component);
}

void World::RemoveObject(GameObject& object) {
    // Set before the children go, so that their removal does not send this dying object
    // OnChildrenChanged.
    object.removed_ = true;
    MarkDestroyed(object);  // children added after the Destroy call go with it
    while (!object.children_.empty()) RemoveObject(*object.children_.front());
    // All components are disabled before the first OnDestroy, so no OnDestroy runs while a sibling
    // component present at this point is still waiting for its OnDisable.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.live_) Disable(component);
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // A component destroyed on its own earlier has had its OnDestroy and is passed over here.
        if (component.awoken_ && !component.removed_)
            Call(component, "OnDestroy", [](Component& c) { c.OnDestroy(); });
        component.removed_ = true;
    }
    GameObject* parent = object.parent_;
    // Leaving the sibling list is also what lets the parent's loop over children_.front() end.
    std::erase(SiblingsOf(object), &object);
    object.parent_ = nullptr;
    if (parent && !parent->removed_) NotifyChildrenChanged(*parent);
    removedSome_ = true;
}

void World::ProcessDestroys() {
    // Callbacks may destroy more, so this repeats until both queues are empty. Each batch is moved
    // out first, because a Destroy call would otherwise grow the vector being walked.
    while (!componentsToDestroy_.empty() || !objectsToDestroy_.empty()) {
        auto components = std::exchange(componentsToDestroy_, {});
        for (Component* component : components) {
            if (component->removed_) continue;
            if (component->live_) Disable(*component);
            if (component->awoken_) Call(*component, "OnDestroy", [](Component& c) { c.OnDestroy(); });
            component->removed_ = true;
            removedSome_ = true;
        }
        auto objects = std::exchange(objectsToDestroy_, {});
        for (GameObject* object : objects)
            if (!object->removed_) RemoveObject(*object);
    }
    // Frames in which nothing was removed skip the sweep over all objects.
    if (!removedSome_) return;
    removedSome_ = false;
    // Free only now: until here every queue may still point at a removed object and read its flag.
    auto removed = [](const Component* c) { return c->removed_; };
    std::erase_if(components_, removed);
    ++componentsVersion_;
    // A component can be destroyed while its Start is still pending; its pointer must leave the
    // queue before the memory is freed.
    std::erase_if(pendingStart_, removed);
    for (auto& object : objects_) {
        std::erase_if(object->components_, [&](const auto& c) {
            // Called while the component still exists; erase_if frees it afterwards. The same
            // order holds for objects below.
            if (c->removed_) table_.Release(*c);
            return c->removed_;
        });
    }
    std::erase_if(objects_, [&](const auto& object) {
        if (object->removed_) table_.Release(*object);
        return object->removed_;
    });
}

void World::DestroyAll() {
    // Reads roots_ directly, so hidden and persistent roots go too. A root created by a callback
    // during the pass is not in this copy and outlives it.
    const auto roots = roots_;
    for (GameObject* root : roots) Destroy(*root);
    ProcessDestroys();
}

// ---------------------------------------------------------------- scenes

void World::AddScene(std::string name, std::function<void(World&)> builder) {
    // Adding a name again replaces its builder.
    scenes_[std::move(name)] = std::move(builder);
}

bool World::LoadScene(std::string_view name) {
    if (!scenes_.contains(std::string(name))) {
        LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added");
        return false;
    }
    // There is one slot: requesting A and then B in the same frame loads only B.
    requestedScene_ = name;
    return true;
}

void World::LoadNow(const std::string& name) {
    const auto roots = roots_;
    for (GameObject* root : roots)
        if (!root->persistent_) Destroy(*root);
    ProcessDestroys();
    // The new name is in place before sceneUnloaded_ is raised, so listeners get the old name as
    // argument while ActiveSceneName already gives the new one. On the first load there is no
    // previous name and no such signal.
    const std::string previous = std::exchange(activeScene_, name);
    if (!previous.empty()) sceneUnloaded_.Raise(previous);
    Guard::Run("Scene builder", name, [&] { scenes_.at(name)(*this); });
    sceneLoaded_.Raise(name);
}

// ---------------------------------------------------------------- start-up and frames

void World::Start(std::string_view firstScene, const StartupHooks& hooks) {
    hooks.Run(StartupPhase::CodeLoaded);
    hooks.Run(StartupPhase::RecordsLoaded);
    hooks.Run(StartupPhase::BeforeFirstScene);
    // Builds the scene within this call, so Awake and OnEnable run here while Start waits for the
    // first Step. An empty name loads nothing without an error, and an unknown one is logged; the
    // last phase runs in either case.
    if (!firstScene.empty()) {
        if (scenes_.contains(std::string(firstScene)))
            LoadNow(std::string(firstScene));
        else
            LogError("Scene '" + std::string(firstScene) +
                     "' couldn't be loaded because it has not been added");
    }
    hooks.Run(StartupPhase::AfterFirstSceneLoaded);
}

void World::SetHook(FrameHook hook, std::function<void()> action) {
    hooks_[static_cast<int>(hook)] = std::move(action);
}

void World::RunHook(FrameHook hook) {
    // Indexed by FrameHook, so its order and length must follow the enum, as must the size of
    // hooks_.
    static constexpr const char* kNames[] = {"Events hook", "Tweens hook", "Render hook"};
    if (auto& action = hooks_[static_cast<int>(hook)]) Guard::Run(kNames[static_cast<int>(hook)], {}, action);
}

void World::PostAppEvent(AppEvent event) {
    appEvents_.push_back(event);
}

void World::SetFocus(bool focused) {
    // Repeats are dropped: Minimized followed by FocusLost gives a single
    // OnApplicationFocus(false).
    if (focused_ == focused) return;
    focused_ = focused;
    Broadcast("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
    appStateChanged_.Raise();
}

void World::SetPause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Broadcast("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    appStateChanged_.Raise();
}

void World::DeliverAppEvents() {
    // Takes the whole batch out first; an event posted by one of these callbacks waits for the
    // next frame.
    for (AppEvent event : std::exchange(appEvents_, {})) {
        switch (event) {
            case AppEvent::Minimized:
                // Going down, focus is lost before the pause; coming back, the pause ends before
                // focus returns, so a component never hears from these two events that it has
                // focus while paused.
                SetFocus(false);
                SetPause(true);
                break;
            case AppEvent::Restored:
                SetPause(false);
                SetFocus(true);
                break;
            case AppEvent::FocusLost:
                SetFocus(false);
                break;
            case AppEvent::FocusGained:
                SetFocus(true);
                break;
            case AppEvent::CloseRequested:
                // Only sets a flag. The rest of the frame still runs, up to the quit test before
                // rendering.
                Quit();
                break;
        }
    }
}

void World::PostAfter(std::chrono::nanoseconds delay, std::function<void()> continuation) {
    // Stored as an absolute due time on unscaled time. A negative delay counts as 0, and even then
    // the continuation waits for step 3 and does not run inside this call.
    delays_.emplace_back(time_.UnscaledNanos() + std::max(delay, std::chrono::nanoseconds{0}),
                         std::move(continuation));
}

void World::RunStarts() {
    // Index loop: components enabled by a Start call start in this same step.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component& component = *pendingStart_[i];
        // Cleared even when the component is then skipped, so one that is switched off at the
        // moment is queued again by its next Enable.
        component.startQueued_ = false;
        if (component.started_ || !component.live_ || component.IsDestroyed()) continue;
        // Set before the call, so a Start that throws is not tried again.
        component.started_ = true;
        Call(component, "Start", [](Component& c) { c.Start(); });
    }
    pendingStart_.clear();
}

DelayedCallId World::InvokeAfter(double seconds, std::function<void()> call, TimeBase base,
                                 GameObject* owner) {
    return delayedCalls_.Add(Time::FromSeconds(seconds), {}, base, owner, std::move(call));
}

// The interval serves as both first delay and repeat, so the first call comes one interval from
// now. Zero or a negative value is raised to 1 ns.
DelayedCallId World::InvokeEvery(double intervalSeconds, std::function<void()> call, TimeBase base,
                                 GameObject* owner) {
    // At most once per frame, however short the interval.
    const auto interval = std::max(Time::FromSeconds(intervalSeconds), std::chrono::nanoseconds{1});
    return delayedCalls_.Add(interval, interval, base, owner, std::move(call));
}

void World::QuitNow() {
    // Components and then listeners hear of the quit while the objects still exist; destruction
    // comes after both.
    Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    quitting_.Raise();
    DestroyAll();
    hasQuit_ = true;
}

void World::Step() {
    if (hasQuit_) return;
    // 1
    time_.BeginFrame(clock_->Now() - startNanos_);
    // 2
    RunHook(FrameHook::Events);
    DeliverAppEvents();
    // 3
    auto& queue = Platform::MainThreadQueue::Instance();
    if (!delays_.empty()) {
        const auto now = time_.UnscaledNanos();
        // Posts due continuations instead of calling them here, since one may call PostAfter and
        // grow delays_ during the erase. The Drain below still runs them this frame.
        std::erase_if(delays_, [&](auto& delay) {
            if (delay.first > now) return false;
            queue.Post(std::move(delay.second));
            return true;
        });
    }
    queue.Drain();
    // 4
    RunStarts();
    // 5: components added meanwhile have not started and are skipped.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.started_ && component.live_ && !component.IsDestroyed())
            Call(component, "Update", [](Component& c) { c.Update(); });
    }
    // 6
    routines_->ResumeDue();
    // A second pass, so each LateUpdate sees the results of all updates and resumed routines of
    // this frame.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.started_ && component.live_ && !component.IsDestroyed())
            Call(component, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    }
    // 7
    RunHook(FrameHook::Tweens);
    delayedCalls_.Run();
    // 8
    routines_->ResumeEndOfFrame();
    ProcessDestroys();
    // The slot is emptied before the builder runs, so a LoadScene call made inside it is kept for
    // the end of the next frame. If a quit was requested too, the load still happens first.
    if (!requestedScene_.empty()) LoadNow(std::exchange(requestedScene_, {}));
    if (quitRequested_) {
        QuitNow();
        // The objects are gone by now, so the render hook is skipped.
        return;
    }
    // 9
    RunHook(FrameHook::Render);
}

std::chrono::nanoseconds World::PausedWakeTime(std::chrono::nanoseconds frameStart) const {
    const int rate = time_.TargetFrameRate();
    const auto nextFrame = frameStart + std::chrono::nanoseconds(rate > 0 ? 1'000'000'000 / rate : 0);
    // Due times are on unscaled time, which is the clock less the start.
    auto wake = frameStart + std::chrono::nanoseconds(PausedPollInterval);
    auto consider = [&](std::chrono::nanoseconds unscaledDue) {
        // A due time earlier than the next regular frame is moved up to it. At 60 frames a second
        // that is about 16.7 ms: work due in 5 ms wakes at 16.7 ms, work due in 100 ms at 100 ms,
        // and with none the poll interval of 250 ms holds.
        wake = std::min(wake, std::max(startNanos_ + unscaledDue, nextFrame));
    };
    for (const auto& delay : delays_) consider(delay.first);
    if (const auto due = delayedCalls_.NextUnscaledDue()) consider(*due);
    if (const auto due = routines_->NextUnscaledDue()) consider(*due);
    // Matters when a frame is longer than the poll interval: at 2 frames a second the wake is 500
    // ms after the frame start, not 250 ms.
    return std::max(wake, nextFrame);
}

void World::Run() {
    while (!hasQuit_) {
        // Taken before Step, so the frame's own work counts towards its interval: at 60 frames a
        // second, a 10 ms step leaves about 6.7 ms to wait.
        const auto frameStart = clock_->Now();
        Step();
        // Without an idle wait a paused world keeps the normal pacing. A target rate of 0 or less
        // means no waiting between frames.
        if (paused_ && idleWait_ && !hasQuit_)
            idleWait_(PausedWakeTime(frameStart));
        else if (const int rate = time_.TargetFrameRate(); rate > 0)
            clock_->WaitUntil(frameStart + std::chrono::nanoseconds(1'000'000'000 / rate));
    }
}

}  // namespace Engine
