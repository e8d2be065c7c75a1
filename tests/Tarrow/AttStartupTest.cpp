// The tracking-prompt module in the library's real start-up: decided inside its own step, once, and its
// inputs cached from what the earlier modules already know.
#include <gmock/gmock.h>

#include "StartupFixture.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/TarrowInitializer.h"

namespace {

using namespace Tarrow;
using Modules::Att::AttManager;
using Modules::Att::AttManagerDependencyHandler;
using Modules::Att::AttStatus;

// Runs the real initializer and records each status the tracking-prompt module announces, together
// with what had been logged at that moment.
class AttStartupTest : public StartupFixture {
protected:
    AttStartupTest() { MakeGate(false); }

    // Starts the library and follows the module's decision from before its step.
    TarrowInitializer& Start() {
        auto& initializer = TarrowInitializer::CreateForFirstScene(World());
        initializer.Initialize();
        // The subscription has a narrow window: Initialize() creates the instance, and the frames
        // run by RunUntil below take the module through its step. Subscribing after RunUntil would
        // miss the decision.
        AttManager* manager = AttManager::Instance();
        // A fatal ASSERT cannot be used in a function that returns a value, so a plain EXPECT is
        // followed by its own null check.
        EXPECT_NE(manager, nullptr) << "created with every module's instance";
        if (manager)
            manager->OnAttStatusChanged.Subscribe([this](AttStatus status) {
                // The log is read inside the callback because only then does it show whether the
                // next module had started; after the start-up the line would be there in any case.
                changes.push_back(status);
                customEventsStartedFirst = LoggedContaining("InitializeModule CustomEventLib");
            });
        EXPECT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
        return initializer;
    }
    // The result of Find is dereferenced unchecked, so the name must be that of a registered
    // module.
    static ModuleStatus StatusOf(const TarrowInitializer& initializer, const std::string& name) {
        return TarrowInitializer::Find(initializer.AllModules(), name)->GetStatus();
    }

    std::vector<AttStatus> changes;
    // Starts as true so that a decision that never arrives fails the check instead of passing it.
    bool customEventsStartedFirst = true;
};

TEST_F(AttStartupTest, TheLibraryStartDecidesDisabledOnceInTheModulesOwnStep) {
    auto& initializer = Start();
    // One element means exactly one change; a repeated Disabled would fail as well.
    EXPECT_EQ(changes, std::vector<AttStatus>{AttStatus::Disabled});
    EXPECT_FALSE(customEventsStartedFirst) << "decided before the next module starts";
    EXPECT_EQ(StatusOf(initializer, "ATT"), ModuleStatus::Ready);
    EXPECT_EQ(AttManager::Instance()->CurrentAttStatus(), AttStatus::Disabled);
    EXPECT_TRUE(AttManager::Instance()->IsNewUser());
    EXPECT_EQ(AttManagerDependencyHandler::CachedData(), (AttManagerDependencyHandler::Data{true, false, false}))
        << "no \"att_config\", VIP switched off, no no-ads item";
}

TEST_F(AttStartupTest, AMalformedAttConfigIsLoggedAndTheStartFinishes) {
    // The setting is a text that itself holds JSON, cut off after the colon. It has to be on the
    // server before Start().
    ServerHolds(R"({"att_config":"{\"ShowForOldUsers\":"})");
    auto& initializer = Start();
    EXPECT_EQ(changes, std::vector<AttStatus>{AttStatus::Disabled});
    EXPECT_EQ(StatusOf(initializer, "ATT"), ModuleStatus::Ready);
    EXPECT_TRUE(LoggedContaining("ATT: \"att_config\" cannot be read, the defaults apply"));
    // Fatal, since the next line dereferences the optional.
    ASSERT_TRUE(AttManagerDependencyHandler::CachedData());
    EXPECT_TRUE(AttManagerDependencyHandler::CachedData()->RemoteConfigValue);
}

TEST_F(AttStartupTest, TheServersSwitchReachesTheCachedRecord) {
    // This time the setting is a nested object instead of a text. The two switches differ, so the
    // cached false shows that ShowForOldUsers has an effect on the record.
    ServerHolds(R"({"att_config":{"ShowForOldUsers":false,"ShowForNewUsers":true}})");
    Start();
    ASSERT_TRUE(AttManagerDependencyHandler::CachedData());
    EXPECT_FALSE(AttManagerDependencyHandler::CachedData()->RemoteConfigValue);
}

}  // namespace
