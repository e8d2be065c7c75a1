/*
 * Checks game objects as a tree and a store: type names, handles, searches by name and by type,
 * lookups up and down the hierarchy, reparenting and sibling order. Small marker components give
 * the searches something to find, and results are compared by address. Destroying takes effect for
 * handles and searches at once, while the removal itself needs a frame, so several tests check
 * before they step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Probe.h"
#include "engine/Handle.h"

using ::testing::ElementsAre;

namespace {

class Marker : public Engine::Component {
    ENGINE_TYPE_NAME("Tests.Sub.Marker")
};

// Derives from Marker so that searches for the base type can be shown to return derived components
// too.
class SpecialMarker : public Marker {
    ENGINE_TYPE_NAME("Tests.Sub.SpecialMarker")
};

// An interface beside the component base, as the game's event receivers are.
class IReceiver {
public:
    virtual ~IReceiver() = default;
    virtual int Id() const = 0;
};

// The interface is a second base and lies at another address than the component. A search by
// interface has to return the adjusted pointer, or the virtual call to Id would go wrong.
class Receiver : public Marker, public IReceiver {
    ENGINE_TYPE_NAME("Tests.Sub.Receiver")
public:
    int Id() const override { return 7; }
};

using ObjectTest = EngineFixture;

TEST_F(ObjectTest, TypeNamesAreShortAndFull) {
    static_assert(Engine::TypeName<Marker>::Full == "Tests.Sub.Marker");
    static_assert(Engine::TypeName<Marker>::Short == "Marker");
    auto& special = World().CreateObject("A").AddComponent<SpecialMarker>();
    // Read through the base reference, the names must still be those of the derived class.
    const Engine::Component& asBase = special;
    EXPECT_EQ(asBase.FullTypeName(), "Tests.Sub.SpecialMarker");
    EXPECT_EQ(asBase.ShortTypeName(), "SpecialMarker");
    // The short name is what follows the last dot. Without a dot it is the whole name.
    EXPECT_EQ(Engine::ShortTypeName("NoNamespace"), "NoNamespace");
}

TEST_F(ObjectTest, HandleReadsNullFromTheDestroyCallAndNeverRevivesOnSlotReuse) {
    auto& object = World().CreateObject("A");
    auto& marker = object.AddComponent<Marker>();
    Engine::Handle<Engine::GameObject> objectHandle(object);
    Engine::Handle<Marker> markerHandle(marker);
    EXPECT_EQ(objectHandle.Get(), &object);
    EXPECT_EQ(markerHandle.Get(), &marker);

    World().Destroy(object);
    // Null before the frame has removed the object. The component's handle follows, since its
    // owner takes it along.
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(markerHandle);
    Frame();

    // The freed slots are taken again by new objects; the old handles stay null.
    auto& next = World().CreateObject("B");
    // Reuse is the risky case: a handle that knew only its slot would now point at the new object
    // or marker.
    next.AddComponent<Marker>();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(markerHandle);
    EXPECT_TRUE(Engine::Handle<Engine::GameObject>(next));
    EXPECT_FALSE(Engine::Handle<Engine::GameObject>(nullptr));
}

TEST_F(ObjectTest, HandleFromAnEndedWorldIsNull) {
    Engine::Handle<Engine::GameObject> handle(World().CreateObject("A"));
    // Builds the new world first, then ends the old one with its object. B is then the new world's
    // first object, as A was in the old one, and the handle must not take it for A.
    world_ = std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>());
    World().CreateObject("B");
    EXPECT_FALSE(handle);
}

TEST_F(ObjectTest, FindByNameSeesOnlyActiveLiveObjectsByExactName) {
    auto& root = World().CreateObject("Root");
    auto& hidden = World().CreateObject("Hidden", &root, false);
    // Comes before the shown object of the same name and is active itself, but its inactive parent
    // rules it out.
    World().CreateObject("Target", &hidden);
    auto& shown = World().CreateObject("Target", &root);
    EXPECT_EQ(World().Find("Target"), &shown);
    EXPECT_EQ(World().Find("target"), nullptr);
    EXPECT_EQ(World().Find("Hidden"), nullptr);
    EXPECT_EQ(hidden.FindInDescendants("Hidden"), &hidden);  // the object itself counts even inactive
    // No frame follows, so the search must skip an object that is marked but not yet removed.
    World().Destroy(shown);
    EXPECT_EQ(World().Find("Target"), nullptr);
}

TEST_F(ObjectTest, FindByTypeInCreationOrderInactiveOnlyWhenAsked) {
    // The oldest marker is on an inactive object, so it comes first only when inactive ones are
    // asked for.
    auto& off = World().CreateObject("Off", nullptr, false);
    auto& offMarker = off.AddComponent<Marker>();
    auto& on = World().CreateObject("On");
    auto& special = on.AddComponent<SpecialMarker>();
    auto& plain = on.AddComponent<Marker>();
    EXPECT_EQ(World().FindObjectOfType<Marker>(), &special);  // derived types count
    EXPECT_EQ(World().FindObjectOfType<Marker>(true), &offMarker);
    EXPECT_THAT(World().FindObjectsOfType<Marker>(), ElementsAre(&special, &plain));
    EXPECT_EQ(World().FindObjectOfType<SpecialMarker>(), &special);
    // Destroys the component alone. The search misses it at once, without a frame.
    World().Destroy(special);
    EXPECT_EQ(World().FindObjectOfType<SpecialMarker>(), nullptr);
}

TEST_F(ObjectTest, FindByTypeFollowsComponentsAddedAndRemovedBetweenSearches) {
    auto& object = World().CreateObject("Object");
    // An empty result first: it must not stick once a matching component is added.
    EXPECT_EQ(World().FindObjectOfType<IReceiver>(), nullptr);
    auto& receiver = object.AddComponent<Receiver>();
    ASSERT_NE(World().FindObjectOfType<IReceiver>(), nullptr) << "added after the last search";
    // The cast moves the pointer to the interface part, the address the search should give.
    EXPECT_EQ(World().FindObjectOfType<IReceiver>(), static_cast<IReceiver*>(&receiver));
    EXPECT_EQ(World().FindObjectOfType<IReceiver>()->Id(), 7) << "the interface's own address";
    auto& later = World().CreateObject("Later").AddComponent<Marker>();
    EXPECT_THAT(World().FindObjectsOfType<Marker>(), ElementsAre(&receiver, &later));
    // The other marker must still be found after the list has lost an entry.
    World().Destroy(receiver);
    Frame();
    EXPECT_EQ(World().FindObjectOfType<IReceiver>(), nullptr);
    EXPECT_THAT(World().FindObjectsOfType<Marker>(), ElementsAre(&later)) << "removed at the frame's end";
}

TEST_F(ObjectTest, GetOrAddAndComponentLookupsThroughTheTree) {
    auto& root = World().CreateObject("Root");
    auto& middle = World().CreateObject("Middle", &root);
    // Stands before the leaf among the children, so the search meets its marker first and passes
    // over it unless inactive objects are included.
    auto& off = World().CreateObject("Off", &middle, false);
    auto& leaf = World().CreateObject("Leaf", &middle);
    auto& offMarker = off.AddComponent<Marker>();
    auto& leafMarker = leaf.AddComponent<Marker>();

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &leafMarker);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &offMarker);
    // The upward search starts at the object itself, so the leaf finds its own marker.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &leafMarker);
    EXPECT_EQ(middle.GetComponentInParent<Marker>(), nullptr);

    auto& added = root.GetOrAddComponent<Marker>();
    EXPECT_EQ(&root.GetOrAddComponent<Marker>(), &added);
    EXPECT_EQ(root.ComponentCount(), 1u);
    // The same search gave null above. Now it climbs to the marker just added to the root.
    EXPECT_EQ(middle.GetComponentInParent<Marker>(), &added);
}

TEST_F(ObjectTest, ReparentingMovesActivationAndRefusesCycles) {
    auto& off = World().CreateObject("Off", nullptr, false);
    auto& on = World().CreateObject("On");
    auto& child = World().CreateObject("Child", &on);
    on.AddComponent<Probe>(journal, "on");
    child.AddComponent<Probe>(journal, "child");
    journal.clear();

    child.SetParent(&off);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The old parent is told before the child is disabled. The new parent has no probe, so it
    // leaves no line.
    EXPECT_THAT(journal, ElementsAre("on.ChildrenChanged", "child.OnDisable"));
    EXPECT_EQ(child.Parent(), &off);

    Failures();
    on.SetParent(&on);
    // The child is under off by now, so this would close a loop. The refusal leaves both parents
    // as they were and logs a failure, as does the attempt to make an object its own parent.
    off.SetParent(&child);
    EXPECT_EQ(on.Parent(), nullptr);
    EXPECT_EQ(off.Parent(), nullptr);
    EXPECT_EQ(Failures().size(), 2u);
}

TEST_F(ObjectTest, SiblingOrder) {
    auto& parent = World().CreateObject("P");
    auto& a = World().CreateObject("A", &parent);
    auto& b = World().CreateObject("B", &parent);
    auto& c = World().CreateObject("C", &parent);
    // The others move up to make room: A, B, C becomes C, A, B.
    c.SetSiblingIndex(0);
    EXPECT_THAT(parent.Children(), ElementsAre(&c, &a, &b));
    c.SetAsLastSibling();
    EXPECT_THAT(parent.Children(), ElementsAre(&a, &b, &c));
    EXPECT_EQ(b.SiblingIndex(), 1);
}

}  // namespace
