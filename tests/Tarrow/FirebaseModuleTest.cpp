#include "StartupFixture.h"
#include "Tarrow/Modules/Firebase/API/FirebaseAPI.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/FirebaseAnalytics.h"

using namespace Tarrow;
using Modules::Firebase::FirebaseModule;

namespace {

using Pair = std::pair<std::string, std::string>;

// Keeps the order of the calls. A call with fewer than two arguments, or with one that isn't a
// string, throws here and fails the test instead of being skipped.
std::vector<Pair> TextPairs(const std::vector<Platform::Sdk::SdkCall>& calls) {
    std::vector<Pair> pairs;
    for (const auto& call : calls)
        pairs.emplace_back(std::get<std::string>(call.Arguments.at(0)),
                           std::get<std::string>(call.Arguments.at(1)));
    return pairs;
}

class FirebaseModuleTest : public StartupFixture {
protected:
    using Localization = Quorvin::Localization::Core::LocalizationController;

    // The localization is static and keeps its settings between tests, so it is reset both before
    // and after each one.
    FirebaseModuleTest() {
        Localization::Reset();
        MakeGate(false);
    }
    ~FirebaseModuleTest() override { Localization::Reset(); }

    // Subscribes before Initialize, so an event raised early would still be counted. The API is
    // the real one; only the SDK below it is replaced.
    FirebaseModule& Start() {
        auto& firebase = *FirebaseModule::CreateInstance();
        firebase.OnTokenIdReady.Subscribe([this] { ++tokenReady_; });
        firebase.Initialize(std::make_shared<Modules::Firebase::API::FirebaseAPI>());
        return firebase;
    }
    static std::vector<Pair> UserProperties() {
        return TextPairs(Platform::Sdk::FirebaseAnalytics::Instance().Calls("SetUserProperty"));
    }
    static std::vector<Pair> CustomKeys() {
        return TextPairs(Platform::Sdk::Crashlytics::Instance().Calls("SetCustomKey"));
    }
    size_t TokenRequests() const { return Installations().Calls("GetTokenAsync").size(); }

    int tokenReady_ = 0;
};

TEST_F(FirebaseModuleTest, ReadyDescribesTheDeviceAndFetchesAStableToken) {
    InstallCompanionApp();
    // Phone and app get different languages on purpose: French must end up in device_language and
    // German in app_language, so a mix-up of the two sources shows.
    device_->Language = Platform::DeviceLanguage::French;
    auto settings = std::make_shared<Quorvin::Localization::Core::LocalizationSettings>();
    for (auto language : {Platform::DeviceLanguage::English, Platform::DeviceLanguage::German,
                          Platform::DeviceLanguage::Portuguese}) {
        auto dictionary = std::make_shared<Quorvin::Localization::Core::LocalizationDictionary>();
        dictionary->language = language;
        settings->additionalLanguageDictionary.push_back(dictionary);
    }
    Localization::RegisterSettings(settings);
    // The language is chosen before the module starts, so the first app_language has to be read
    // from the localization and not from a change event.
    Localization::ChangeLanguageWithoutSave(Platform::DeviceLanguage::German);
    auto& firebase = Start();
    EXPECT_EQ(firebase.Status(), ModuleStatus::Initializing);
    ASSERT_TRUE(RunUntil([&] { return firebase.FirebaseTokenID().has_value(); }));

    EXPECT_EQ(firebase.Status(), ModuleStatus::Ready);
    // debug_device is sent twice during start-up, and the exact list pins that as well as the
    // order.
    EXPECT_EQ(
        UserProperties(),
        (std::vector<Pair>{{"debug_device", "True"}, {"debug_device", "True"}, {"app_language", "de"}}));
    EXPECT_EQ(CustomKeys(), (std::vector<Pair>{{"device_language", "fr"}, {"app_language", "de"}}));
    EXPECT_EQ(tokenReady_, 1);
    EXPECT_EQ(TokenRequests(), 1u);
    const std::string token = *firebase.FirebaseTokenID();
    EXPECT_EQ(token.size(), 22u);

    // The module keeps following the localization once it is ready, and passes a change on within
    // the call, without a frame.
    Localization::ChangeLanguageWithoutSave(Platform::DeviceLanguage::Portuguese);
    EXPECT_EQ(UserProperties().back(), (Pair{"app_language", "pt"}));
    EXPECT_EQ(CustomKeys().back(), (Pair{"app_language", "pt"}));

    Installations().Reset();  // a restart of the app: the token comes from the data folder again
    auto again = Modules::Firebase::API::FirebaseAPI().FetchTokenIdAsync();
    ASSERT_TRUE(RunUntil([&] { return again.IsDone(); }));
    EXPECT_EQ(again.Result(), token);
}

// Neither language settings nor the companion app are present, so the fallbacks show: "unknown"
// for the language and "False" for the debug device.
TEST_F(FirebaseModuleTest, WithoutALocalizationTheLanguageIsUnknown) {
    auto& firebase = Start();
    ASSERT_TRUE(RunUntil([&] { return firebase.FirebaseTokenID().has_value(); }));
    EXPECT_EQ(UserProperties(),
              (std::vector<Pair>{
                  {"debug_device", "False"}, {"debug_device", "False"}, {"app_language", "unknown"}}));
}

TEST_F(FirebaseModuleTest, DependencyFailureIsAnErrorWithTheFailureToken) {
    // The status has to be set before Start, since initialization asks for it.
    Platform::Sdk::FirebaseApp::Instance().SetDependencyStatus(
        Platform::Sdk::DependencyStatus::UnavailableOther);
    auto& firebase = Start();
    ASSERT_TRUE(RunUntil([&] { return firebase.FirebaseTokenID().has_value(); }));
    EXPECT_EQ(firebase.Status(), ModuleStatus::Error);
    EXPECT_EQ(firebase.FirebaseTokenID(), "EmptyToken");
    // The event is raised on failure too; without it, code waiting for the token would hang.
    EXPECT_EQ(tokenReady_, 1);
    EXPECT_EQ(TokenRequests(), 0u) << "no app, no token request";
    EXPECT_TRUE(UserProperties().empty());
    EXPECT_TRUE(CustomKeys().empty());
}

TEST_F(FirebaseModuleTest, EmptyTokenEndsAtOnce) {
    // An empty answer is a valid answer and no failure: it ends the fetch after one request, where
    // a failing request is tried again.
    Installations().SetAnswerEmptyToken(true);
    auto& firebase = Start();
    ASSERT_TRUE(RunUntil([&] { return firebase.FirebaseTokenID().has_value(); }));
    EXPECT_EQ(firebase.FirebaseTokenID(), "EmptyToken");
    EXPECT_EQ(TokenRequests(), 1u);
}

TEST_F(FirebaseModuleTest, FailingTokenRequestsAreRetriedTenTimesHalfASecondApart) {
    Installations().Script("GetTokenAsync", {.FailAnswer = true});
    auto& firebase = Start();
    // The first request goes out and fails within these two frames. Their 0.2 seconds are less
    // than the pause of 0.5, so the count stays at 1 until the longer frame below.
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(TokenRequests(), 1u);
    Frame(0.5);
    EXPECT_EQ(TokenRequests(), 2u);
    // Eight attempts are left with half a second between them, about 4 seconds; 100 frames of 0.25
    // give 25, so the limit isn't what ends the run.
    ASSERT_TRUE(RunUntil([&] { return firebase.FirebaseTokenID().has_value(); }, 100, 0.25));
    // The ten attempts include the first one, so there are nine repeats.
    EXPECT_EQ(TokenRequests(), 10u);
    EXPECT_EQ(firebase.FirebaseTokenID(), "EmptyToken");
    EXPECT_EQ(tokenReady_, 1);
}

TEST_F(FirebaseModuleTest, NoNetworkWaitsWithoutUsingUpAttempts) {
    device_->Reachability = Platform::NetworkReachability::NotReachable;
    auto& firebase = Start();
    // Fifty seconds is far more than ten attempts would take. If waiting offline used them up, the
    // token would already be "EmptyToken" and the network would come back too late.
    for (int i = 0; i < 50; ++i) Frame(1);
    // Ready doesn't promise a token; callers have to look at FirebaseTokenID or wait for the
    // event.
    EXPECT_EQ(firebase.Status(), ModuleStatus::Ready);
    EXPECT_EQ(TokenRequests(), 0u);
    device_->Reachability = Platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    ASSERT_TRUE(RunUntil([&] { return firebase.FirebaseTokenID().has_value(); }));
    EXPECT_NE(firebase.FirebaseTokenID(), "EmptyToken");
    EXPECT_EQ(TokenRequests(), 1u);
}

TEST_F(FirebaseModuleTest, ValueLookupIsExactAndSkipsEmptyValues) {
    auto& firebase = Start();
    ASSERT_TRUE(RunUntil([&] { return firebase.InitializationFinished(); }));
    auto defaults = firebase.SetDefaultValuesForRemoteConfig(
        Modules::Firebase::API::RemoteConfigDefaultValues{{"Key", "value"}, {"Blank", ""}});
    ASSERT_TRUE(RunUntil([&] { return defaults.IsDone(); }));
    EXPECT_EQ(firebase.GetRemoteConfigValue("Key"), "value");
    EXPECT_EQ(firebase.GetRemoteConfigValue("key"), std::nullopt);
    // A key with an empty value answers just like an unknown key, so a caller can't tell the two
    // apart.
    EXPECT_EQ(firebase.GetRemoteConfigValue("Blank"), std::nullopt);
    EXPECT_EQ(firebase.GetRemoteConfigValue(""), std::nullopt);

    // Missing defaults don't throw from the call itself: the task comes back faulted, and the
    // exception appears when its result is read.
    auto none = firebase.SetDefaultValuesForRemoteConfig(std::nullopt);
    EXPECT_EQ(none.Status(), Engine::TaskStatus::Faulted);
    EXPECT_THROW(none.Result(), std::invalid_argument);
}

}  // namespace
