/*
 * Checks when components get their callbacks: on creation, activation, disabling, destruction,
 * pause, focus and quit. Probes write tagged lines to the fixture's journal, and a test takes the
 * journal after a step and compares the exact sequence. Awake, OnEnable and OnDisable run inside
 * the call that switches an active state, while Start, the updates and removal wait for a frame.
 * Most tests therefore step one frame first to get Start over with, then empty the journal before
 * the part they are about.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "Probe.h"
#include "engine/Handle.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public EngineFixture {
protected:
    // On an active object, Awake and OnEnable have already run when this returns. A hook for
    // either can only be set in time if the object is still inactive.
    Probe& AddProbe(Engine::GameObject& object, const std::string& tag) {
        return object.AddComponent<Probe>(journal, tag);
    }
    // Hands over the entries and leaves the journal empty, so a check sees only what happened
    // since the last take.
    Journal TakeJournal() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, OneComponentFromCreationToDestruction) {
    auto& object = World().CreateObject("A");
    AddProbe(object, "a");
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));  // inside AddComponent

    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "a.LateUpdate"));

    // Only marks the object. The next frame removes it, and the marked component gets no Update in
    // that frame.
    World().Destroy(object);
    EXPECT_THAT(TakeJournal(), IsEmpty());  // deferred
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(World().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectBuiltInactiveGetsNothingUntilActivated) {
    auto& object = World().CreateObject("A", nullptr, false);
    AddProbe(object, "a");
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));

    // Both switches take effect inside the call, so the pair of callbacks appears with no frame
    // between them.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnDisable", "a.OnEnable"));  // no second Awake
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "a.LateUpdate"));  // no second Start
}

TEST_F(LifecycleTest, DestroyOnlyWhereCreationRan) {
    auto& never = World().CreateObject("Never", nullptr, false);
    AddProbe(never, "never");
    // Its component never had Awake, so it gets no OnDestroy either.
    World().Destroy(never);
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    auto& disabled = World().CreateObject("Disabled");
    auto& probe = AddProbe(disabled, "d");
    probe.SetEnabled(false);
    TakeJournal();
    World().Destroy(disabled);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("d.OnDestroy"));  // no OnDisable: it was not enabled
}

TEST_F(LifecycleTest, CreatedOrActivatedDuringAnotherUpdateStartsInTheNextFrame) {
    // The sleeper's component is made first but enabled last, which sets the two orders apart. In
    // the frame after the spawn, c starts before z because it was enabled earlier, while z updates
    // before c because it was created earlier.
    auto& sleeper = World().CreateObject("Sleeper", nullptr, false);
    AddProbe(sleeper, "z");
    auto& spawner = AddProbe(World().CreateObject("Spawner"), "s");
    // Silences only the Update and LateUpdate lines of this probe. Its other callbacks are still
    // recorded.
    spawner.RecordUpdates = false;
    Frame();
    TakeJournal();
    spawner.OnUpdateDo = [&](Probe& self) {
        AddProbe(World().CreateObject("Child"), "c");
        sleeper.SetActive(true);
        journal.push_back("update goes on");
        self.OnUpdateDo = nullptr;
    };
    Frame();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("c.Awake", "c.OnEnable", "z.Awake", "z.OnEnable", "update goes on"));
    Frame();
    // Start in enable order, updates in creation order.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("c.Start", "z.Start", "z.Update", "c.Update", "z.LateUpdate", "c.LateUpdate"));
}

TEST_F(LifecycleTest, CreatedAndDestroyedInTheSameFrameNeverStarts) {
    auto& maker = AddProbe(World().CreateObject("Maker"), "m");
    maker.RecordUpdates = false;
    Frame();
    TakeJournal();
    maker.OnUpdateDo = [&](Probe& self) {
        auto& brief = World().CreateObject("Brief");
        AddProbe(brief, "b");
        // The object was enabled inside AddProbe, so removal at the end of this frame still pairs
        // OnEnable with OnDisable. Start would have come in the next frame, which the object does
        // not live to see.
        World().Destroy(brief);
        self.OnUpdateDo = nullptr;
    };
    Frames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"));
}

TEST_F(LifecycleTest, ComponentCreatedInStartStartsInTheSameFrame) {
    auto& first = AddProbe(World().CreateObject("First"), "f");
    first.RecordUpdates = false;
    // A component enabled while Start callbacks are running joins the same round, unlike one made
    // in an Update, which waits a frame. The flag is set before Start returns, so the updates of s
    // stay out of the journal.
    first.OnStartDo = [&](Probe&) { AddProbe(World().CreateObject("Second"), "s").RecordUpdates = false; };
    TakeJournal();
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("f.Start", "s.Awake", "s.OnEnable", "s.Start"));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    auto& parent = World().CreateObject("P");
    auto& child = World().CreateObject("C", &parent);
    // The order follows the components, not the objects: the child's component is added before the
    // parent's, so it updates first although the parent object is older. LateUpdate begins only
    // when the last Update is done.
    AddProbe(child, "first");
    AddProbe(parent, "second");
    auto& root = World().CreateObject("R");
    AddProbe(root, "third");
    Frame();
    TakeJournal();
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("first.Update", "second.Update", "third.Update",
                                           "first.LateUpdate", "second.LateUpdate", "third.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationIsParentFirstAndDeactivationChildrenFirst) {
    auto& root = World().CreateObject("Root", nullptr, false);
    auto& a = World().CreateObject("A", &root);
    auto& a1 = World().CreateObject("A1", &a);
    auto& b = World().CreateObject("B", &root);
    auto& off = World().CreateObject("Off", &root, false);
    // The root is inactive, so adding the probes calls nothing yet. Each tag is the object's name.
    for (auto* o : {&root, &a, &a1, &b, &off}) AddProbe(*o, o->Name());

    root.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("Root.Awake", "Root.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake",
                                           "A1.OnEnable", "B.Awake", "B.OnEnable"));
    EXPECT_FALSE(off.ActiveInHierarchy());

    // Children go before their parent, but siblings keep their order: A1, A, B, Root. Off was
    // never active and stays silent.
    root.SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("A1.OnDisable", "A.OnDisable", "B.OnDisable", "Root.OnDisable"));
    // The object's own flag is untouched by its parent. Only the combined state changes.
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_FALSE(a.ActiveInHierarchy());
}

TEST_F(LifecycleTest, EveryCallbackSeesTheSubtreeAlreadySwitched) {
    auto& root = World().CreateObject("Root", nullptr, false);
    auto& child = World().CreateObject("Child", &root);
    auto& probe = AddProbe(root, "root");
    bool childActiveInRootEnable = false;
    // Set while the root is inactive, so it is in place before the first OnEnable. The child must
    // already read as active here, which needs the flags of the whole subtree switched before the
    // first callback runs.
    probe.OnEnableDo = [&](Probe&) { childActiveInRootEnable = child.ActiveInHierarchy(); };
    root.SetActive(true);
    EXPECT_TRUE(childActiveInRootEnable);
}

TEST_F(LifecycleTest, DeactivatingFromInsideAnotherCallbackMidFrame) {
    auto& victim = World().CreateObject("Victim");
    AddProbe(victim, "v");
    auto& killer = AddProbe(World().CreateObject("Killer"), "k");
    killer.RecordUpdates = false;
    Frame();
    TakeJournal();
    // The killer updates after the victim in this frame, deactivates it, so the victim is skipped next.
    killer.OnUpdateDo = [&](Probe& self) {
        // OnDisable runs inside this call. The victim has had its Update in this frame but loses
        // its LateUpdate.
        victim.SetActive(false);
        self.OnUpdateDo = nullptr;
    };
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("v.Update", "v.OnDisable"));
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyedMidFrameObjectIsSkippedAndRemovedChildrenFirstAtTheEnd) {
    // Created before the victim so that it updates first. The victim and its child are then marked
    // before their turn and get no Update in this frame.
    auto& killer = AddProbe(World().CreateObject("Killer"), "k");
    killer.RecordUpdates = false;
    auto& victim = World().CreateObject("Victim");
    auto& child = World().CreateObject("Child", &victim);
    AddProbe(victim, "v");
    AddProbe(child, "c");
    Frame();
    TakeJournal();
    Engine::Handle<Engine::GameObject> handle(victim);
    bool markedAtOnce = false;
    killer.OnUpdateDo = [&](Probe& self) {
        World().Destroy(victim);
        // The references can still be read here because removal waits for the end of the frame,
        // while the handle turns null at the Destroy call. After the frame the references must not
        // be used.
        markedAtOnce = !handle && victim.IsDestroyed() && child.IsDestroyed();
        self.OnUpdateDo = nullptr;
    };
    Frame();
    EXPECT_TRUE(markedAtOnce);
    EXPECT_THAT(TakeJournal(), ElementsAre("c.OnDisable", "c.OnDestroy", "v.OnDisable", "v.OnDestroy"));
    EXPECT_EQ(World().Find("Victim"), nullptr);
}

TEST_F(LifecycleTest, ComponentDestroyedAloneLeavesItsObject) {
    auto& object = World().CreateObject("A");
    auto& first = AddProbe(object, "first");
    AddProbe(object, "second");
    Frame();
    TakeJournal();
    World().Destroy(first);
    // The object still has a component to find while the destroyed one waits for removal.
    EXPECT_EQ(object.GetComponent<Probe>()->Owner().Name(), "A");
    Frame();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("second.Update", "second.LateUpdate", "first.OnDisable", "first.OnDestroy"));
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButPauseFocusAndQuit) {
    auto& object = World().CreateObject("A");
    auto& probe = AddProbe(object, "a");
    probe.SetEnabled(false);
    auto& inactive = World().CreateObject("Inactive", nullptr, false);
    // Sits on an inactive object and never wakes, so even the pause and focus events below pass it
    // by.
    AddProbe(inactive, "i");
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));

    // Queued until the next frame. Minimizing takes the focus as well, and components hear of the
    // focus first.
    World().PostAppEvent(Engine::AppEvent::Minimized);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Focus(false)", "a.Pause(true)"));
    EXPECT_FALSE(World().HasFocus());

    probe.SetEnabled(true);
    TakeJournal();
    // The world is still minimized, yet a frame stepped by hand runs the updates as usual.
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));  // Start waits for enable
}

TEST_F(LifecycleTest, OnlyRealPauseAndFocusTransitionsAreDelivered) {
    AddProbe(World().CreateObject("A"), "a").RecordUpdates = false;
    Frame();
    TakeJournal();
    using Engine::AppEvent;
    // The world starts focused and running, so the first two events change nothing. FocusLost
    // counts once, Minimized then adds only the pause because the focus is already gone, and
    // Restored undoes both: seven events, four callbacks.
    for (auto event : {AppEvent::FocusGained, AppEvent::Restored, AppEvent::FocusLost, AppEvent::FocusLost,
                       AppEvent::Minimized, AppEvent::Minimized, AppEvent::Restored})
        World().PostAppEvent(event);
    Frame();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a.Focus(false)", "a.Pause(true)", "a.Pause(false)", "a.Focus(true)"));
}

TEST_F(LifecycleTest, QuitReachesEveryComponentThenDestroysEverything) {
    auto& keep = World().CreateObject("Keep");
    // Protects the object from scene changes only. Quitting destroys it like the rest.
    World().DontDestroyOnLoad(keep);
    AddProbe(keep, "keep").RecordUpdates = false;
    AddProbe(World().CreateObject("Scene"), "scene").RecordUpdates = false;
    int quittingRaised = 0;
    World().Quitting().Subscribe([&] {
        journal.push_back("quitting");
        ++quittingRaised;
    });
    Frame();
    TakeJournal();
    World().PostAppEvent(Engine::AppEvent::CloseRequested);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("keep.Quit", "scene.Quit", "quitting", "keep.OnDisable",
                                           "keep.OnDestroy", "scene.OnDisable", "scene.OnDestroy"));
    EXPECT_TRUE(World().HasQuit());
    // A further step after quitting must not raise the event again.
    Frame();
    EXPECT_EQ(quittingRaised, 1);
    EXPECT_EQ(World().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndContained) {
    auto& thrower = AddProbe(World().CreateObject("Thrower"), "t");
    thrower.RecordUpdates = false;
    // Stays set, so it throws in both frames. The update count of 2 below shows that a throwing
    // component is not switched off.
    thrower.OnUpdateDo = [](Probe&) { throw std::runtime_error("boom"); };
    auto& bystander = AddProbe(World().CreateObject("Bystander"), "b");
    bystander.RecordUpdates = false;
    auto& awakeThrower = World().CreateObject("AwakeThrower", nullptr, false);
    // The object is inactive, so the hook is in place before Awake. On an active object Awake
    // would have run inside AddProbe.
    AddProbe(awakeThrower, "a").OnAwakeDo = [](Probe&) { throw std::logic_error("bad awake"); };
    Failures();

    Frames(2);
    awakeThrower.SetActive(true);
    const auto failures = Failures();
    // Two from the updates of two frames, then one from Awake, which is why the Awake message is
    // at index 2.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].Level, Platform::LogLevel::Exception);
    EXPECT_EQ(failures[0].Message, "Probe.Update: boom");
    EXPECT_EQ(failures[0].Context, "Thrower");
    EXPECT_EQ(failures[2].Message, "Probe.Awake: bad awake");
    EXPECT_EQ(bystander.Updates, 2);
    EXPECT_EQ(thrower.Updates, 2);
    EXPECT_THAT(journal, ::testing::Contains("a.OnEnable"));  // a failed Awake does not stop its enable
}

}  // namespace
