/*
 * Runs components that allow one live instance through creation, duplication, scene changes,
 * failure and shutdown. The plain kind registers while it is being created and destroys the object
 * of a later duplicate. The persistent kind is looked up or made on the first read of Instance and
 * survives scene loads. The test components record their hooks in a journal or a counter, and the
 * tests step the world with Frame to let pending destruction finish.
 */
#include "Tarrow/Framework/SingletonComponent.h"

#include <stdexcept>

#include "Tarrow/Framework/PersistentSingletonComponent.h"
#include "WorldFixture.h"
#include "engine/StartupHooks.h"

using namespace Tarrow;

namespace Tests {

using Journal = std::vector<std::string>;

class Controller : public SingletonComponent<Controller> {
    ENGINE_TYPE_NAME("Tests.Controller")

public:
    explicit Controller(Journal& journal, bool failOnDestruction = false)
        : journal_(journal), failOnDestruction_(failOnDestruction) {}

protected:
    void Awake() override {
        // The base call decides whether this component becomes the instance and, if so, runs
        // OnAwake before returning. It does not stop the code after it, so a duplicate still
        // writes its creation line.
        SingletonComponent::Awake();
        journal_.push_back(Owner().Name() + ".creation");  // a subclass's own creation code
    }
    void OnAwake() override { journal_.push_back(Owner().Name() + ".OnAwake"); }
    void OnDestruction() override {
        // Written before the throw, so the journal shows the hook ran even when it fails.
        journal_.push_back(Owner().Name() + ".OnDestruction");
        if (failOnDestruction_) throw std::runtime_error("destruction failed");
    }

private:
    Journal& journal_;
    bool failOnDestruction_;
};

class Service : public PersistentSingletonComponent<Service> {
    ENGINE_TYPE_NAME("Tests.Service")

public:
    static inline int awakes = 0;
    static inline bool failOnDestruction = false;

protected:
    void OnAwake() override { ++awakes; }
    void OnDestruction() override {
        if (failOnDestruction) throw std::runtime_error("destruction failed");
    }
};

}  // namespace Tests

using Tests::Controller;
using Tests::Service;

namespace {

class SingletonComponentTest : public WorldFixture {
protected:
    // The components write to the journal until the world is gone.
    void TearDown() override { world_.reset(); }
    Controller& Place(const std::string& name, bool persistent = false,
                      Engine::GameObject* parent = nullptr) {
        // The object is made inactive so that AddComponent does not yet run creation. Otherwise
        // Awake would run before DontDestroyOnSceneLoad is set.
        auto& object = World().CreateObject(name, parent, false);
        auto& controller = object.AddComponent<Controller>(journal);
        controller.DontDestroyOnSceneLoad = persistent;
        object.SetActive(true);  // creation runs here, with the scene data set
        return controller;
    }
    // As a member of the derived fixture it would be destroyed before the base's world, so
    // TearDown has to drop the world first.
    Tests::Journal journal;
};

TEST_F(SingletonComponentTest, DuplicateDestroysItsOwnObjectAndGetsNoOnAwake) {
    EXPECT_EQ(Controller::Instance(), nullptr);
    auto& first = Place("first");
    Place("second");
    EXPECT_EQ(Controller::Instance(), &first);
    // "second" has a creation line but no OnAwake, which shows it was refused as an instance while
    // its own code went on.
    EXPECT_EQ(journal, (Tests::Journal{"first.OnAwake", "first.creation", "second.creation"}));
    EXPECT_EQ(World().Find("second"), nullptr) << "the whole object goes, not only the component";
    Frame();
    EXPECT_EQ(World().Find("second"), nullptr);
    EXPECT_EQ(Controller::Instance(), &first);
}

TEST_F(SingletonComponentTest, DestroyedInstanceUnregistersAndTheNextOneRegisters) {
    auto& first = Place("first");
    // Unregistering takes effect with this call, before the frame that finishes the destruction,
    // so a replacement need not wait for it.
    World().Destroy(first.Owner());
    EXPECT_EQ(Controller::Instance(), nullptr) << "none from the destroy call on";
    Frame();
    EXPECT_EQ(journal.back(), "first.OnDestruction");
    auto& next = Place("next");
    EXPECT_EQ(Controller::Instance(), &next);
}

TEST_F(SingletonComponentTest, SceneLoadKeepsOnlyTheDetachedPersistentOne) {
    World().AddScene("A", [&](Engine::World&) {
        auto& parent = World().CreateObject("holder");
        // Placed under a parent that belongs to scene A. If it stayed a child it would go with
        // "holder" when B loads.
        Place("kept", true, &parent);
    });
    World().AddScene("B", [&](Engine::World&) {});
    World().Start("A", Engine::StartupHooks{});
    auto* kept = Controller::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Owner().Parent(), nullptr) << "detached to the scene root";
    World().LoadScene("B");
    Frame();
    EXPECT_EQ(Controller::Instance(), kept);
    EXPECT_EQ(World().Find("holder"), nullptr);
}

TEST_F(SingletonComponentTest, SceneComponentEndsWithItsScene) {
    World().AddScene("A", [&](Engine::World&) { Place("scene one"); });
    // Were the first scene's component still registered when this one is created, this one would
    // count as a duplicate and be destroyed.
    World().AddScene("B", [&](Engine::World&) { Place("scene two"); });
    World().Start("A", Engine::StartupHooks{});
    World().LoadScene("B");
    Frame();
    ASSERT_NE(Controller::Instance(), nullptr);
    EXPECT_EQ(Controller::Instance()->Owner().Name(), "scene two");
}

TEST_F(SingletonComponentTest, FailingOnDestructionStillUnregisters) {
    auto& object = World().CreateObject("failing");
    // This object is active from the start, so creation runs inside AddComponent and the component
    // is registered at once.
    object.AddComponent<Controller>(journal, true);
    World().Destroy(object);
    Frame();
    EXPECT_EQ(Controller::Instance(), nullptr);
    auto& next = Place("next");
    EXPECT_EQ(Controller::Instance(), &next);
    bool logged = false;
    // The exception does not escape from Frame; it ends up in the log, and the instance is cleared
    // all the same.
    for (const auto& line : log_.Take())
        logged |= line.Message.find("destruction failed") != std::string::npos;
    EXPECT_TRUE(logged);
}

class PersistentSingletonComponentTest : public WorldFixture {
protected:
    // Both fields are static and would otherwise carry over from the previous test.
    void SetUp() override {
        Service::awakes = 0;
        Service::failOnDestruction = false;
    }
};

TEST_F(PersistentSingletonComponentTest, PlacedComponentIsFoundAndOnlyThenGetsOnAwake) {
    // Adding the component neither stores it nor runs OnAwake. UnsafeInstance only reports what is
    // stored, while Instance searches the world, stores what it finds and wakes it once.
    auto& placed = World().CreateObject("placed").AddComponent<Service>();
    EXPECT_EQ(Service::awakes, 0);
    EXPECT_EQ(Service::UnsafeInstance(), nullptr);
    EXPECT_EQ(Service::Instance(), &placed);
    EXPECT_EQ(Service::Instance(), &placed);
    EXPECT_EQ(Service::awakes, 1);
    EXPECT_EQ(World().Find("Tests.Service"), nullptr) << "no duplicate made";
    EXPECT_TRUE(placed.Owner().IsPersistent());
}

TEST_F(PersistentSingletonComponentTest, CreatedOnDemandUnderItsFullTypeNameAndKeptAcrossScenes) {
    World().AddScene("A", [](Engine::World&) {});
    World().AddScene("B", [](Engine::World&) {});
    World().Start("A", Engine::StartupHooks{});
    Service::Create();
    auto* service = Service::UnsafeInstance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->Owner().Name(), "Tests.Service");
    World().LoadScene("B");
    Frame();
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(Service::awakes, 1);
}

TEST_F(PersistentSingletonComponentTest, LaterComponentDestroysItsObjectWhileOneIsStored) {
    // With nothing placed, this read makes the instance. A component added afterwards is refused,
    // unlike one placed while none is stored.
    auto* stored = Service::Instance();
    World().CreateObject("late").AddComponent<Service>();
    EXPECT_EQ(World().Find("late"), nullptr);
    EXPECT_EQ(Service::Instance(), stored);
}

TEST_F(PersistentSingletonComponentTest, NoNewInstanceOnceTheAppIsQuitting) {
    Service::Create();
    World().Quit();
    Frame();
    EXPECT_EQ(Service::UnsafeInstance(), nullptr);
    // Reading Instance would normally make an object. After Quit it returns null, and the object
    // count confirms that nothing was made.
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(World().ObjectCount(), 0u);
}

TEST_F(PersistentSingletonComponentTest, FailingOnDestructionStillClearsTheStoredInstance) {
    auto* first = Service::Instance();
    Service::failOnDestruction = true;
    World().Destroy(first->Owner());
    Frame();
    EXPECT_EQ(Service::UnsafeInstance(), nullptr);
    // Switched off before the next instance exists, so that one can be destroyed normally at the
    // end of the test.
    Service::failOnDestruction = false;
    EXPECT_NE(Service::Instance(), nullptr);
}

}  // namespace
