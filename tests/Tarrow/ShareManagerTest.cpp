// The share manager over the desktop's share facility and package manager: which app a share goes to by
// country and installed messengers, the retry after a failed direct share, the texts of message, title and
// subject, the chooser's country entry, and a configuration that does not parse.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AndroidFixture.h"
#include "LogCapture.h"
#include "RemoteConfigSystemFake.h"
#include "TempFolder.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Modules/Sharing/AndroidSharePlatform.h"
#include "Tarrow/Modules/Sharing/DummySharePlatform.h"
#include "Tarrow/Modules/Sharing/EditorSharePlatform.h"
#include "Tarrow/Modules/Sharing/Ios/SharingIosHelper.h"
#include "Tarrow/Modules/Sharing/IosSharePlatform.h"
#include "Tarrow/Modules/Sharing/SharePlatformFactory.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/android/ShareSheet.h"

namespace {

using Platform::Android::ShareSheet;
using Tarrow::Modules::Sharing::ShareManager;

// The constants serve twice: as installed package names in the profile and as the targets that the
// share sheet records, so a row's expectations compare directly with what it installs.
constexpr const char* kMessenger = "com.facebook.orca";
constexpr const char* kWhatsApp = "com.whatsapp";
constexpr const char* kLink = "https://play.example/hearts";

// The manager, the device app cache and the locator slots outlive a single test, so they are set
// up and cleared around each one.
class ShareManagerTest : public AndroidFixture {
protected:
    // The body runs after the members are built, so `sheet` and `data` are ready although they are
    // declared further down. Both go into the locator first, then the resets drop what an earlier
    // test left behind.
    ShareManagerTest() {
        Tarrow::ServiceLocator<ShareSheet>::SetInstance(sheet);
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(
            std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(data.Path())));
        Tarrow::Modules::DeviceApps::DeviceApps::ResetForTests();
        ShareManager::Instance().ResetForTests();
    }
    // The manager was handed the address of `remote`, a member that is destroyed right after this
    // body, so it is reset here while that pointer is still valid. The locator slots are emptied
    // last.
    ~ShareManagerTest() override {
        ShareManager::Instance().ResetForTests();
        Tarrow::Modules::DeviceApps::DeviceApps::ResetForTests();
        Tarrow::ServiceLocator<ShareSheet>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    }

    // The manager started over a remote value (none: the key is absent).
    void Start(const std::optional<std::string>& config) {
        Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data entries;
        if (config) entries.emplace(std::string(ShareManager::RemoteConfigKey), *config);
        // The remote values must be in place before the manager starts, because the tests expect
        // the configuration to be there as soon as Start returns.
        remote.Initialize(entries);
        ShareManager::Instance().Initialize(&remote);
        // Fixes the random choice of message at index 0, so the expected texts are stable. If one
        // of the two calls above throws, this line is not reached.
        ShareManager::Instance().SetMessageDrawForTests([](int) { return 0; });
    }
    // Delivers the facility's answers, and those of the shares they lead to.
    void Deliver() {
        // One pass is not enough: the answer to a failed direct share starts another share, whose
        // own answer is queued in turn. The loop ends on the first pass that runs nothing.
        while (Platform::MainThreadQueue::Instance().Drain() > 0) {
        }
    }

    // Shared with the locator; the test keeps its own pointer to set results beforehand and read
    // the recorded requests afterwards.
    std::shared_ptr<ShareSheet> sheet = std::make_shared<ShareSheet>();
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    TempFolder data;
    Tarrow::Modules::Sharing::ShareImage image = Engine::Texture::Filled(4, 4, Engine::Color{1, 0, 0, 1});
};

// One row gives the device state, the configuration and the user's behaviour, then the requests
// expected from a single Share call.
struct ShareCase {
    const char* name;
    std::optional<std::string> config;  // none: no "SharingConfig" at all
    std::string country;
    std::vector<std::string> installed;
    std::vector<std::string> failing;  // targets whose share the user backs out of
    std::string customMessage;
    std::vector<std::string> targets;  // the requests in order, "" the chooser
    std::string text;                  // of every request
    int onShareRuns;
};

const std::string kConfig = std::string(R"({"AppLink":")") + kLink + R"("})";

TEST_F(ShareManagerTest, EachShareReachesTheRightAppWithTheRightText) {
    // The default message, a blank line and the link. It is also the text expected of a retry
    // after a custom message.
    const std::string checkThis = std::string(ShareManager::DefaultMessage) + "\n\n" + kLink;
    // Take "both fail": in the US Messenger is asked first and answers NotShared, WhatsApp is next
    // and does the same, then the chooser opens, giving three requests but one callback. In "a
    // configured order replaces the default one" Messenger is installed yet never tried, because
    // the list names only WhatsApp.
    const std::vector<ShareCase> cases = {
        {"before the configuration", std::nullopt, "US", {kMessenger, kWhatsApp}, {}, "", {}, "", 1},
        {"US: Messenger first", kConfig, "US", {kMessenger, kWhatsApp}, {}, "", {kMessenger}, checkThis, 1},
        {"elsewhere: WhatsApp first", kConfig, "DE", {kMessenger, kWhatsApp}, {}, "", {kWhatsApp}, checkThis, 1},
        {"neither installed: the chooser", kConfig, "US", {}, {}, "", {""}, checkThis, 1},
        {"WhatsApp fails, then Messenger", kConfig, "DE", {kMessenger, kWhatsApp}, {kWhatsApp}, "",
         {kWhatsApp, kMessenger}, checkThis, 1},
        {"WhatsApp fails, nothing else: the chooser", kConfig, "DE", {kWhatsApp}, {kWhatsApp}, "",
         {kWhatsApp, ""}, checkThis, 1},
        {"both fail: each once, then the chooser", kConfig, "US", {kMessenger, kWhatsApp}, {kMessenger, kWhatsApp}, "",
         {kMessenger, kWhatsApp, ""}, checkThis, 1},
        {"a custom message wins over the drawn one",
         std::string(R"({"AppLink":")") + kLink + R"(","SharingMessages":["qv_share_message_1"]})", "US", {kMessenger},
         {}, "Custom", {kMessenger}, std::string("Custom\n\n") + kLink, 1},
        {"the drawn message, localized by its key",
         std::string(R"({"AppLink":")") + kLink + R"(","SharingMessages":["msg_key"]})", "US", {kMessenger}, {}, "",
         {kMessenger}, std::string("msg_key\n\n") + kLink, 1},
        {"an empty link: no blank lines", R"({"AppLink":""})", "US", {kMessenger}, {}, "", {kMessenger},
         std::string(ShareManager::DefaultMessage), 1},
        {"\"Facebook\" with a capital F is skipped", R"({"SharingAppPriorityUS":["Facebook","whatsapp"]})", "US",
         {kMessenger, kWhatsApp}, {}, "", {kWhatsApp}, std::string(ShareManager::DefaultMessage), 1},
        {"the numbers name the apps", R"({"SharingAppPriority":["0","1"]})", "DE", {kMessenger, kWhatsApp}, {}, "",
         {kMessenger}, std::string(ShareManager::DefaultMessage), 1},
        {"a configured order replaces the default one", R"({"SharingAppPriority":["whatsapp"]})", "DE",
         {kMessenger, kWhatsApp}, {kWhatsApp}, "", {kWhatsApp, ""}, std::string(ShareManager::DefaultMessage), 1},
    };
    // The manager is reset per test, not per row, so the row without a configuration comes first,
    // while none has been given yet. That row expects no request at all, but its callback still
    // runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile->CountryCode = c.country;
        profile->InstalledPackages = c.installed;
        sheet->Clear();
        // Both targets go back to having no set result before this row's failures are applied, so
        // a NotShared from an earlier row cannot spill into this one.
        for (const auto* target : {kMessenger, kWhatsApp}) sheet->SetResult(target, std::nullopt);
        for (const auto& target : c.failing) sheet->SetResult(target, ShareSheet::Result::NotShared);
        Start(c.config);
        int onShare = 0;
        ShareManager::Instance().Share(image, [&] { ++onShare; }, c.customMessage);
        Deliver();
        // The callback belongs to the Share call, not to the attempts: a share that needed two
        // retries still reports once.
        EXPECT_EQ(onShare, c.onShareRuns);
        const auto requests = sheet->Requests();
        std::vector<std::string> targets;
        // A chooser request has no target; it becomes "" here to match the notation of the table.
        for (const auto& request : requests) targets.push_back(request.Target.value_or(""));
        EXPECT_EQ(targets, c.targets);
        for (size_t i = 0; i < requests.size(); ++i) {
            const auto& request = requests[i];
            // Retries go back to the configured texts: only the first request carries the custom one.
            EXPECT_EQ(request.Text, i == 0 || c.customMessage.empty() ? c.text : checkThis) << i;
            // An empty target also compares unequal to kMessenger below, so a chooser request is
            // expected to carry a file.
            const bool chooser = !request.Target;
            // Only a direct share asks for an answer, since that answer decides whether the next
            // app is tried. Nothing follows the chooser.
            EXPECT_EQ(request.WantsResult, !chooser) << i;
            // The picture goes to WhatsApp and the chooser, never to Messenger.
            EXPECT_EQ(request.File.empty(), request.Target == kMessenger) << i;
            if (!request.File.empty()) {
                // The picture is handed over as a file, written to the cache folder under this
                // test's temporary root.
                EXPECT_EQ(request.File, data.Path() + "/cache/" +
                                            Tarrow::Modules::Sharing::AndroidSharePlatform::ImageFileName);
                EXPECT_TRUE(Platform::Files::Exists(request.File));
            }
            if (chooser) {
                EXPECT_EQ(request.Title, ShareManager::SharePopupDefaultTitle);
                EXPECT_EQ(request.Subject, Quorvin::Localization::Core::LocalizationController::ProductName());
            }
        }
    }
}

TEST_F(ShareManagerTest, TitleAndSubjectComeFromTheConfigurationUnlessTheCallerGivesThem) {
    // With no messenger installed both shares go straight to the chooser, the request that shows a
    // title and a subject. It wants no answer, so the requests can be read without Deliver.
    profile->InstalledPackages = {};
    Start(R"({"SharingPopupTitle":"title_key","SharingSubject":"subject_key","AppLink":"L"})");
    ShareManager::Instance().Share(image);
    // Leaves out picture and callback but gives all three texts. They replace the configured ones,
    // while the link is still appended from the configuration: "M" becomes "M\n\nL".
    ShareManager::Instance().Share(nullptr, nullptr, "M", "T", "S");
    const auto requests = sheet->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Title, "title_key");
    EXPECT_EQ(requests[0].Subject, "subject_key");
    EXPECT_EQ(requests[0].Text, std::string(ShareManager::DefaultMessage) + "\n\nL");
    EXPECT_EQ(requests[1].Title, "T");
    EXPECT_EQ(requests[1].Subject, "S");
    EXPECT_EQ(requests[1].Text, "M\n\nL");
    EXPECT_TRUE(requests[1].File.empty()) << "shared without a picture";
}

// The choice takes two passes. The first takes the earliest entry whose pattern is part of the
// language's name, so "Chinese" fits ChineseSimplified. The second falls back to an entry marked
// "Default" or one without a pattern. If neither finds one, the list is empty.
TEST_F(ShareManagerTest, TheChooserListIsTheDeviceLanguagesEntryOrTheFallbackOne) {
    struct Case {
        const char* name;
        Platform::DeviceLanguage language;
        const char* countryConfigs;
        std::vector<std::string> expected;
    };
    const char* portugueseAndDefault =
        R"([{"SystemLangPattern":"Portuguese","SharingAppPriority":["p"]},{"SystemLangPattern":"Default","SharingAppPriority":["d"]}])";
    // An empty pattern and an absent one differ. The empty string is part of any name, so it wins
    // in the first pass even ahead of "English"; an entry with no pattern is passed over there, so
    // "x" is chosen although "none" is listed earlier.
    const std::vector<Case> cases = {
        {"the language's entry", Platform::DeviceLanguage::Portuguese, portugueseAndDefault, {"p"}},
        {"no entry for the language: Default", Platform::DeviceLanguage::English, portugueseAndDefault, {"d"}},
        {"a part of the name matches", Platform::DeviceLanguage::ChineseSimplified,
         R"([{"SystemLangPattern":"Chinese","SharingAppPriority":["c"]}])", {"c"}},
        {"an empty pattern matches in the first pass", Platform::DeviceLanguage::English,
         R"([{"SystemLangPattern":"","SharingAppPriority":["e"]},{"SystemLangPattern":"English","SharingAppPriority":["x"]}])",
         {"e"}},
        {"an entry without a pattern is only the fallback", Platform::DeviceLanguage::English,
         R"([{"SharingAppPriority":["none"]},{"SystemLangPattern":"English","SharingAppPriority":["x"]}])", {"x"}},
        {"without a pattern, as the fallback", Platform::DeviceLanguage::German, R"([{"SharingAppPriority":["none"]}])",
         {"none"}},
        {"no entry at all", Platform::DeviceLanguage::German, R"([{"SystemLangPattern":"French","SharingAppPriority":["f"]}])",
         {}},
        {"an empty list", Platform::DeviceLanguage::German, "[]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile->Language = c.language;
        Start(std::string(R"({"CountryConfigs":)") + c.countryConfigs + "}");
        // Read from the manager directly; no share is needed, as the list depends on configuration
        // and language alone.
        EXPECT_EQ(ShareManager::Instance().GetPriorityList(), c.expected);
    }
}

TEST_F(ShareManagerTest, AValueThatDoesNotParseKeepsThePreviousConfiguration) {
    profile->InstalledPackages = {kMessenger};
    // The JSON breaks off after the colon. At start-up the parse failure is thrown to the caller,
    // and as there was no earlier configuration, none is set afterwards.
    EXPECT_THROW(Start("{\"AppLink\":"), std::exception) << "the start-up step reports it";
    EXPECT_FALSE(ShareManager::Instance().Config().has_value());
    Start(kConfig);
    // Capturing begins after the successful start, so the single error counted below comes from
    // the update.
    LogCapture log;
    // Valid JSON, but AppLink is a number where text is expected. The new value reaches the
    // running manager without another Start, and this time the failure is logged instead of
    // thrown.
    remote.Initialize(R"({"SharingConfig":{"AppLink":7}})");
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"SharingConfig\" does not parse"), std::string::npos) << errors[0];
    ASSERT_TRUE(ShareManager::Instance().Config().has_value());
    EXPECT_EQ(ShareManager::Instance().Config()->AppLink, kLink);
    // kConfig names no US order, so the default list filled in at the successful parse must still
    // be there.
    EXPECT_EQ(ShareManager::Instance().Config()->SharingAppPriorityUS,
              ShareManager::SharingConfig::DefaultPriorityUS());
    ASSERT_NE(ShareManager::Instance().SharePlatform(), nullptr);
    EXPECT_NE(dynamic_cast<Tarrow::Modules::Sharing::AndroidSharePlatform*>(ShareManager::Instance().SharePlatform()),
              nullptr);
}

}  // namespace

namespace {

using namespace Tarrow::Modules::Sharing;

TEST_F(ShareManagerTest, TheFactoryPicksTheRunningPlatformsShareAndTheStandInsReportSuccess) {
    struct Case {
        Tarrow::RuntimePlatform platform;
        bool android, ios, dummy;
    };
    for (const auto& c : {Case{Tarrow::RuntimePlatform::Android, true, false, false},
                          Case{Tarrow::RuntimePlatform::IPhonePlayer, false, true, false},
                          Case{Tarrow::RuntimePlatform::LinuxEditor, false, false, true}}) {
        Tarrow::Native::SetRunningPlatform(c.platform);
        const auto platform = SharePlatformFactory::Create();
        // Comparing the cast with the flag checks both directions: the expected type must match
        // and the other two must not.
        EXPECT_EQ(dynamic_cast<AndroidSharePlatform*>(platform.get()) != nullptr, c.android);
        EXPECT_EQ(dynamic_cast<IosSharePlatform*>(platform.get()) != nullptr, c.ios);
        EXPECT_EQ(dynamic_cast<DummySharePlatform*>(platform.get()) != nullptr, c.dummy);
    }
    // The running platform is global and would stay on the editor after the loop, so it is set
    // back. The checks above do not abort the test, so this line is reached even when one fails.
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::Android);

    LogCapture log;
    std::vector<bool> results;
    DummySharePlatform dummy;
    EditorSharePlatform editor;
    for (ISharePlatform* platform : std::initializer_list<ISharePlatform*>{&dummy, &editor}) {
        platform->Share(SharingApp::whatsapp, "text", nullptr, [&](bool shared) { results.push_back(shared); });
        platform->ShowChooser("T", "M", "S", nullptr, {});
    }
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    std::vector<std::string> lines;
    for (const auto& entry : log.Take()) lines.push_back(entry.Message);
    // "text" appears nowhere, so the direct shares log nothing of their message. The chooser's
    // texts are logged as T, S, M although the call passes T, M, S.
    EXPECT_EQ(lines, (std::vector<std::string>{"Show chooser", "Sharing:\nT\nS\nM", "Show app chooser"}));

    // The iOS chooser stub runs the callback it was given once.
    int calls = 0;
    // The sum tells the outcomes apart: one successful call gives 1, two give 2, and a failure
    // would add 10. The second OnShared must therefore find no callback left.
    Tarrow::Sharing::Ios::SharingIosHelper::ShowChooser("M", nullptr, [&](bool shared) { calls += shared ? 1 : 10; });
    Tarrow::Sharing::Ios::SharingIosHelper::OnShared(true);
    Tarrow::Sharing::Ios::SharingIosHelper::OnShared(true);
    EXPECT_EQ(calls, 1);
}

}  // namespace
