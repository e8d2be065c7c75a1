/*
 * Exercises the module base through two small modules: one takes its status from outside, the
 * other keeps its own. CreateInstance attaches the module to an object in the running world, and
 * Instance finds it again until that object is destroyed. The fixture cases therefore begin by
 * creating the module, then change scenes, destroy its owner or push statuses into it. The last
 * test does the same call with no world running.
 */
#include "Tarrow/Framework/Module.h"

#include "WorldFixture.h"
#include "engine/StartupHooks.h"

using namespace Tarrow;

namespace Tarrow::Modules {

class FileCache : public Module<FileCache> {
    ENGINE_TYPE_NAME("Tarrow.Modules.FileCache")

public:
    // Static, so it counts creations across instances; the fixture sets it back to zero before
    // each case.
    static inline int created = 0;
    void Report(ModuleStatus status) { SetStatus(status); }

protected:
    void OnInstanceCreated() override { ++created; }
};

class RemoteConfigSystem : public Module<RemoteConfigSystem> {
    ENGINE_TYPE_NAME("Tarrow.Modules.RemoteConfigSystem")

public:
    // Answering true makes SetStatusFromOutside throw, which leaves SetStatus, reached here
    // through Report, as the way to change the status.
    bool UseInternalStatus() const override { return true; }
    void Report(ModuleStatus status) { SetStatus(status); }
};

}  // namespace Tarrow::Modules

using Tarrow::Modules::FileCache;
using Tarrow::Modules::RemoteConfigSystem;

namespace {

class ModuleTest : public WorldFixture {
protected:
    void SetUp() override { FileCache::created = 0; }
};

TEST_F(ModuleTest, CreateInstanceMakesOneNamedPersistentInstance) {
    World().AddScene("A", [](Engine::World&) {});
    World().AddScene("B", [](Engine::World&) {});
    World().Start("A", Engine::StartupHooks{});
    EXPECT_EQ(FileCache::Instance(), nullptr);
    auto* module = FileCache::CreateInstance();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(FileCache::Instance(), module);
    // The object name uses the last part of the declared type name: "Tarrow.Modules.FileCache"
    // becomes "Tarrow - FileCache".
    EXPECT_EQ(module->Owner().Name(), "Tarrow - FileCache");
    EXPECT_EQ(FileCache::CreateInstance(), module);
    EXPECT_EQ(FileCache::created, 1) << "OnInstanceCreated runs once";
    // The module was created while scene A was running; finding the same pointer after the switch
    // to B shows that its object survives scene changes.
    World().LoadScene("B");
    Frame();
    EXPECT_EQ(FileCache::Instance(), module);
}

TEST_F(ModuleTest, InstanceWhoseObjectWasDestroyedCountsAsNone) {
    auto* first = FileCache::CreateInstance();
    World().Destroy(first->Owner());
    // Checked before the next frame: a destroyed owner hides the instance at once, not only after
    // a frame has passed.
    EXPECT_EQ(FileCache::Instance(), nullptr);
    Frame();
    auto* second = FileCache::CreateInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FileCache::created, 2);
}

TEST_F(ModuleTest, StatusFromOutsideAndTheReadyChecks) {
    auto& module = *FileCache::CreateInstance();
    IModuleStatusSetter& setter = module;
    EXPECT_EQ(module.Status(), ModuleStatus::WaitingInitialization);
    EXPECT_TRUE(module.CanStartInitializeProcess());
    EXPECT_FALSE(setter.UseInternalStatus());
    struct Case {
        ModuleStatus status;
        bool ready, finished;
    };
    const Case cases[] = {
        {ModuleStatus::Initializing, false, false}, {ModuleStatus::Ready, true, true},
        {ModuleStatus::Warning, true, true},        {ModuleStatus::Error, false, true},
        {ModuleStatus::Disabled, false, true},      {ModuleStatus::WaitingInitialization, false, false},
    };
    for (const auto& c : cases) {
        setter.SetStatusFromOutside(c.status);
        EXPECT_EQ(module.Status(), c.status);
        EXPECT_EQ(module.Ready(), c.ready);
        EXPECT_EQ(module.InitializationFinished(), c.finished);
    }
    // Report goes through the module's own SetStatus, which also works when outside setting is
    // allowed. With Warning, Ready() is true but the assertion still throws.
    module.Report(ModuleStatus::Warning);
    EXPECT_THROW(ModuleStatusHelper::AssertReadyStatus(module), ModuleNotInitializedException);
}

TEST_F(ModuleTest, ModuleKeepingItsOwnStatusRefusesAnImposedOne) {
    auto& module = *RemoteConfigSystem::CreateInstance();
    module.Report(ModuleStatus::Initializing);
    try {
        module.SetStatusFromOutside(ModuleStatus::Ready);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot do SetStatusFromOutside. Module RemoteConfigSystem uses UseInternal Status");
    }
    // The refused call must leave the earlier status in place, so the check comes before any
    // change.
    EXPECT_EQ(module.Status(), ModuleStatus::Initializing);
}

TEST(ModuleWithoutWorldTest, CreateInstanceWithoutARunningWorldIsLoggedAndNone) {
    LogCapture log;
    EXPECT_EQ(FileCache::CreateInstance(), nullptr);
    auto lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, Platform::LogLevel::Error);
}

}  // namespace
