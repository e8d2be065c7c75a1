// The remote configuration as a build with fetching switched off compiles it.
#include "StartupFixture.h"
#include "Tarrow/Builder/BuildOptions.h"
#include "Tarrow/Modules/Firebase/API/FirebaseAPI.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Threading/ThreadManager.h"

using namespace Tarrow;
using Modules::Firebase::FirebaseModule;
using Modules::RemoteConfigSystem::RemoteConfigSystem;

namespace {

// Stops compilation when the option is off, since the expectations below hold only in a build that
// has it on.
static_assert(Builder::BuildOptions::DoNotFetchRemoteConfig, "this test build switches fetching off");

class RemoteConfigNoFetchTest : public StartupFixture {};

TEST_F(RemoteConfigNoFetchTest, NoRequestBothFlagsTrueReadyAndOneConfigReady) {
    // The default is 1 and the server holds 2, so the value read at the end shows which source was
    // used.
    defaults_->Defaults = {{"Speed", "1"}};
    MakeGate(false);
    ServerHolds(R"({"Speed": "2"})");
    FirebaseModule::CreateInstance()->Initialize(std::make_shared<Modules::Firebase::API::FirebaseAPI>());
    ThreadManager::Create();
    // Firebase has to finish starting before the remote configuration is initialised on top of it.
    ASSERT_TRUE(RunUntil([] { return FirebaseModule::Instance()->InitializationFinished(); }));
    auto& remoteConfig = *RemoteConfigSystem::CreateInstance();
    int ready = 0;
    // Subscribed before Initialize so that an early event is counted too.
    remoteConfig.OnConfigReady().Subscribe([&] { ++ready; });
    remoteConfig.Initialize();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    // Ten more frames give a late request or a second ready event the chance to show up.
    for (int i = 0; i < 10; ++i) Frame();

    EXPECT_TRUE(RemoteConfig().Calls("FetchAsync").empty()) << "no request";
    EXPECT_TRUE(remoteConfig.InitialFetchDone());
    // Success is reported although nothing was fetched, so code waiting for a successful fetch
    // goes on with the defaults.
    EXPECT_TRUE(remoteConfig.FetchSuccess());
    EXPECT_FALSE(remoteConfig.IsFetching());
    EXPECT_EQ(remoteConfig.Status(), ModuleStatus::Ready);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Logged("DoNotFetchRemoteConfig. RemoteConfig will not be fetched."));
    EXPECT_EQ(remoteConfig.GetValueString("Speed"), "1") << "the defaults stay in force";
    EXPECT_EQ(Builder::BuildOptions::GetBuildOptions(),
              (std::vector<Builder::BuildOption>{Builder::BuildOption::DoNotFetchRemoteConfig}));
}

}  // namespace
