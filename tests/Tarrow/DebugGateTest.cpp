/*
 * Checks when a device counts as a debug device. A development build, the installed companion app
 * or a Firebase token on the remote allow-list each grant it, and the user's switch overrules them
 * all. The fixture brings up Firebase first and the remote configuration second. A gate reads the
 * switch when it is made, and one made before those services sees the allow-list only after
 * UpdateConfigs.
 */
#include "StartupFixture.h"
#include "Tarrow/Modules/Firebase/API/FirebaseAPI.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "platform/sdk/Crashlytics.h"

using namespace Tarrow;
using DebugMenu::DebugMenuRemoteConfig;
using Modules::Firebase::FirebaseModule;
using Modules::RemoteConfigSystem::RemoteConfigSystem;

namespace {

const std::string kStatusLine = "DebugMenuRemoteConfig. LocalDevice Debug Status : ";

class DebugGateTest : public StartupFixture {
protected:
    // Firebase with its token (or with the token request held back) and the remote configuration whose
    // allow-list is `allowList` (a "DebugMenuConfig" value).
    void StartServices(const std::string& allowList, bool holdToken = false) {
        ServerHolds(R"({"DebugMenuConfig": )" + allowList + "}");
        if (holdToken)
            Installations().Script("GetTokenAsync", {.Delivery = Platform::Sdk::SdkDelivery::Held});
        FirebaseModule::CreateInstance()->Initialize(std::make_shared<Modules::Firebase::API::FirebaseAPI>());
        ThreadManager::Create();
        ASSERT_TRUE(RunUntil([] { return FirebaseModule::Instance()->InitializationFinished(); }));
        RemoteConfigSystem::CreateInstance()->Initialize();
        ASSERT_TRUE(RunUntil([] { return RemoteConfigSystem::Instance()->InitialFetchDone(); }));
    }
    // Runs frames until a token is there. If none comes, the expectation fails and the empty
    // string is returned, so the optional is never read while empty.
    std::string Token() {
        EXPECT_TRUE(RunUntil([] { return FirebaseModule::Instance()->FirebaseTokenID().has_value(); }));
        return FirebaseModule::Instance()->FirebaseTokenID().value_or("");
    }
    // The configuration value is a string that itself contains JSON, hence the escaped quotes. For
    // the token t it gives "{\"EnabledDebugDeviceTokenIDs\":[\"t\"]}".
    static std::string ListOf(const std::string& token) {
        return R"("{\"EnabledDebugDeviceTokenIDs\":[\")" + token + R"(\"]}")";
    }
    // Writes the file from which the installation service takes its token, so it must run before
    // StartServices.
    void SeedToken(const std::string& token) {
        ASSERT_TRUE(Platform::Files::WriteText(
            Platform::Files::Join(folders_.DataPath(), Platform::Sdk::FirebaseInstallations::kTokenFileName),
            token));
    }
    int StatusLines() {
        int count = 0;
        for (const auto& message : Messages())
            if (message.find(kStatusLine) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(DebugGateTest, BuildTypeCompanionAppAndTheUserSwitch) {
    struct Case {
        const char* Name;
        bool DevelopmentBuild;
        bool CompanionApp;
        bool DebugDisabled;
        bool Expected;
    };
    const Case cases[] = {
        {"shipped build, ordinary device", false, false, false, false},
        {"development build", true, false, false, true},
        {"companion app installed", false, true, false, true},
        {"switched off in a development build with the companion app", true, true, true, false},
    };
    for (const auto& c : cases) {
        // Removes the companion app left by an earlier case, so each row stands on its own.
        device_->InstalledPackages.clear();
        if (c.CompanionApp) InstallCompanionApp();
        // Must come before MakeGate, which reads the switch once at creation.
        prefs_->SetInt("DEBUG_DISABLED", c.DebugDisabled ? 1 : 0);
        EXPECT_EQ(MakeGate(c.DevelopmentBuild).IsLocalDebugDevice(), c.Expected) << c.Name;
    }
}

TEST_F(DebugGateTest, TheUserSwitchIsReadOnlyAtCreation) {
    auto& gate = MakeGate(true);
    prefs_->SetInt("DEBUG_DISABLED", 1);
    EXPECT_TRUE(gate.IsLocalDebugDevice());
    EXPECT_FALSE(MakeGate(true).IsLocalDebugDevice()) << "the next start reads it";
}

TEST_F(DebugGateTest, TokenOnTheAllowListMakesADebugDevice) {
    SeedToken("tester-token");
    // Made before the services run, so it holds no allow-list until it is refreshed.
    auto& gate = MakeGate(false);
    StartServices(ListOf("tester-token"));
    EXPECT_EQ(Token(), "tester-token");
    EXPECT_FALSE(gate.IsLocalDebugDevice()) << "the list is read only when the gate refreshes";
    gate.UpdateConfigs();
    EXPECT_TRUE(gate.IsLocalDebugDevice());
    EXPECT_TRUE(LoggedContaining(kStatusLine + "True"));

    prefs_->SetInt("DEBUG_DISABLED", 1);
    // The token is still listed, so the refusal shows that the switch outranks the allow-list.
    auto& switchedOff = MakeGate(false);
    switchedOff.UpdateConfigs();
    EXPECT_FALSE(switchedOff.IsLocalDebugDevice());
}

TEST_F(DebugGateTest, TokensMatchExactly) {
    SeedToken("tester-token");
    auto& gate = MakeGate(false);
    // Differs from the seeded token only in upper and lower case.
    StartServices(ListOf("Tester-Token"));
    Token();
    gate.UpdateConfigs();
    EXPECT_FALSE(gate.IsLocalDebugDevice());
}

TEST_F(DebugGateTest, TheFailureMarkerIsNoToken) {
    Installations().SetAnswerEmptyToken(true);
    auto& gate = MakeGate(false);
    // The list names the marker itself, so a plain text comparison would match. The gate has to
    // reject the marker before it looks at the list.
    StartServices(ListOf("EmptyToken"));
    EXPECT_EQ(Token(), "EmptyToken");
    gate.UpdateConfigs();
    EXPECT_FALSE(gate.IsLocalDebugDevice()) << "a failed token fetch must not match an allow-list";
}

TEST_F(DebugGateTest, RefreshWaitsForTheTokenThenLogsOnce) {
    auto& gate = MakeGate(false);
    StartServices(ListOf("someone-else"), /*holdToken=*/true);
    // Called once while the token is held back. The status line appears later without a second
    // call, so the refresh waits for the token and then completes by itself.
    gate.UpdateConfigs();
    Frame();
    EXPECT_EQ(StatusLines(), 0);
    Installations().ReleaseHeld();
    ASSERT_TRUE(RunUntil([] { return FirebaseModule::Instance()->FirebaseTokenID().has_value(); }));
    EXPECT_EQ(StatusLines(), 1);
    EXPECT_TRUE(LoggedContaining(kStatusLine + "False"));
}

TEST_F(DebugGateTest, MalformedAllowListRaisesAndKeepsThePreviousOne) {
    SeedToken("tester-token");
    auto& gate = MakeGate(false);
    StartServices(R"("{broken")");
    // The text fails to parse, and the exception leaves through the caller. The record is replaced
    // only after a successful parse.
    EXPECT_ANY_THROW(gate.UpdateConfigs());
    ASSERT_TRUE(gate.CurrentData()) << "the previous (empty) record stays";
    EXPECT_FALSE(gate.IsLocalDebugDevice());
}

TEST_F(DebugGateTest, MissingAllowListAnswersNo) {
    SeedToken("tester-token");
    auto& gate = MakeGate(false);
    StartServices(R"("")");
    Token();
    gate.UpdateConfigs();
    // In contrast to malformed text, a refresh that finds no list leaves no record at all, and the
    // gate must answer without one.
    EXPECT_FALSE(gate.CurrentData());
    EXPECT_FALSE(gate.IsLocalDebugDevice());
}

TEST_F(DebugGateTest, AGateMadeAfterTheRemoteConfigurationReadsTheListAtOnce) {
    SeedToken("tester-token");
    StartServices(ListOf("tester-token"));
    // Waits for the token first, because the new gate checks it against the list at creation and
    // no refresh follows.
    Token();
    EXPECT_TRUE(MakeGate(false).IsLocalDebugDevice());
}

}  // namespace
