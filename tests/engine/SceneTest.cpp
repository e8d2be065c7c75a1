/*
 * Checks scene loading and start-up hooks by journalling what happens and comparing it with an
 * exact list. Component callbacks and the loaded and unloaded events share one journal, so their
 * relative order is tested too. Start opens its scene at once, while LoadScene only queues one for
 * the next Frame() to swap in; tests therefore call Start first and then step frames. Hooks
 * registered at namespace scope use a separate static journal, because they exist before any
 * fixture does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "EngineFixture.h"
#include "Probe.h"
#include "engine/Handle.h"
#include "engine/StartupHookRegistrar.h"

using Engine::StartupPhase;
using ::testing::ElementsAre;

namespace {

// Built on its first call, so it is ready whatever the order of static construction. It lasts for
// the whole process, so a test that reads it must clear it first.
Journal& StaticJournal() {
    static Journal journal;
    return journal;
}

// Registered in this order; the phase decides when each runs.
Engine::StartupHookRegistrar lateHook(StartupPhase::AfterFirstSceneLoaded, "late",
                                      [] { StaticJournal().push_back("late"); });
Engine::StartupHookRegistrar earlyHook(StartupPhase::CodeLoaded, "early",
                                       [] { StaticJournal().push_back("early"); });
// Shares its phase with earlyHook, so definition order breaks the tie: objects at namespace scope
// in one source file are constructed from top to bottom. Swapping the two would break the last
// test.
Engine::StartupHookRegistrar earlyToo(StartupPhase::CodeLoaded, "early too",
                                      [] { StaticJournal().push_back("early too"); });

class SceneTest : public EngineFixture {
protected:
    SceneTest() {
        // The builder runs when the scene loads, not here. Update entries are switched off so that
        // the exact lists below don't depend on how many frames are stepped.
        World().AddScene("First", [this](Engine::World& world) {
            auto& root = world.CreateObject("FirstRoot");
            world.CreateObject("WillBeKept", &root);
            root.AddComponent<Probe>(journal, "first").RecordUpdates = false;
        });
        World().AddScene("Game", [this](Engine::World& world) {
            world.CreateObject("GameRoot").AddComponent<Probe>(journal, "game").RecordUpdates = false;
        });
        World().SceneLoaded().Subscribe(
            [this](const std::string& name) { journal.push_back("loaded " + name); });
        World().SceneUnloaded().Subscribe(
            [this](const std::string& name) { journal.push_back("unloaded " + name); });
    }
    // An empty set, passed to Start to keep the statically registered hooks out; Start without
    // this argument runs them.
    Engine::StartupHooks noHooks;
};

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    World().Start("First", noHooks);
    EXPECT_EQ(World().ActiveSceneName(), "First");
    auto& keeper = World().CreateObject("Keeper");
    World().DontDestroyOnLoad(keeper);
    keeper.AddComponent<Probe>(journal, "keeper").RecordUpdates = false;
    auto& kept = *World().Find("WillBeKept");
    World().DontDestroyOnLoad(kept);
    EXPECT_EQ(kept.Parent(), nullptr);  // a child goes to the root first
    Engine::Handle<Engine::GameObject> keptHandle(kept), firstRoot(World().Find("FirstRoot"));
    Frame();
    journal.clear();

    EXPECT_TRUE(World().LoadScene("Game"));
    EXPECT_EQ(World().ActiveSceneName(), "First");
    Frame();
    // The old scene is torn down, its event included, before anything in the new one wakes. The
    // keeper adds no entry: it is carried over without being disabled and enabled again.
    EXPECT_THAT(journal, ElementsAre("first.OnDisable", "first.OnDestroy", "unloaded First", "game.Awake",
                                     "game.OnEnable", "loaded Game"));
    EXPECT_EQ(World().ActiveSceneName(), "Game");
    EXPECT_FALSE(firstRoot);
    EXPECT_TRUE(keptHandle);
    EXPECT_EQ(World().Find("Keeper"), &keeper);

    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("game.Start"));  // the new scene starts in the next frame
}

TEST_F(SceneTest, HiddenObjectsStayOutOfListingsAndLookupsAndSurviveLoads) {
    World().Start("First", noHooks);
    auto& child = *World().Find("WillBeKept");
    auto& grandchild = World().CreateObject("Inner", &child);
    auto& probe = grandchild.AddComponent<Probe>(journal, "hidden");
    probe.RecordUpdates = false;
    World().Hide(child);
    EXPECT_EQ(child.Parent(), nullptr) << "a hidden child goes to the root first";
    EXPECT_TRUE(child.IsHidden());

    auto roots = World().Roots();
    EXPECT_EQ(std::count(roots.begin(), roots.end(), &child), 0);
    EXPECT_EQ(roots.size(), 1u);  // FirstRoot
    EXPECT_EQ(World().Find("WillBeKept"), nullptr);
    EXPECT_EQ(World().Find("Inner"), nullptr) << "its subtree is hidden with it";
    EXPECT_EQ(World().FindObjectOfType<Probe>(), World().Find("FirstRoot")->GetComponent<Probe>());
    EXPECT_EQ(World().FindObjectsOfType<Probe>(true).size(), 1u);
    // Hiding takes the object out of Roots() but not out of the root order: FirstRoot has index 0,
    // the hidden child 1.
    EXPECT_EQ(child.SiblingIndex(), 1) << "still a root in its own right";

    Engine::Handle<Probe> kept(&probe);
    World().LoadScene("Game");
    Frame();
    EXPECT_TRUE(kept) << "scene loads never destroy a hidden object";
    EXPECT_EQ(World().Roots().size(), 1u);  // GameRoot
    EXPECT_TRUE(grandchild.ActiveInHierarchy());
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndLogged) {
    World().Start("First", noHooks);
    Failures();
    EXPECT_FALSE(World().LoadScene("Missing"));
    // A refused load must leave nothing queued, so a frame is stepped before the scene name is
    // checked.
    Frame();
    EXPECT_EQ(World().ActiveSceneName(), "First");
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Message, "Scene 'Missing' couldn't be loaded because it has not been added");
}

TEST_F(SceneTest, StartupPhasesRunAroundTheFirstSceneInRegistrationOrder) {
    Engine::StartupHooks hooks;
    auto note = [this](const char* text) { return [this, text] { journal.push_back(text); }; };
    hooks.Add(StartupPhase::AfterFirstSceneLoaded, "after", note("after first scene"));
    hooks.Add(StartupPhase::BeforeFirstScene, "before", note("before first scene"));
    // Comes first in its phase, so the later "code loaded" entry shows that a throwing hook is
    // logged and the remaining hooks and phases still run.
    hooks.Add(StartupPhase::CodeLoaded, "broken", [] { throw std::runtime_error("hook broke"); });
    hooks.Add(StartupPhase::CodeLoaded, "code", note("code loaded"));
    hooks.Add(StartupPhase::RecordsLoaded, "records", note("records loaded"));
    Failures();
    World().Start("First", hooks);
    EXPECT_THAT(journal, ElementsAre("code loaded", "records loaded", "before first scene", "first.Awake",
                                     "first.OnEnable", "loaded First", "after first scene"));
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Level, Platform::LogLevel::Exception);
    EXPECT_EQ(failures[0].Message, "Start-up hook broken: hook broke");
}

TEST_F(SceneTest, StaticallyRegisteredHooksRunByDefault) {
    StaticJournal().clear();
    World().Start("");
    EXPECT_THAT(StaticJournal(), ElementsAre("early", "early too", "late"));
}

}  // namespace
