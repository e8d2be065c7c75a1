// Cross promotion over the desktop's package manager: the order "cp_sorting_provider" gives with its
// warnings, the module's build (at once or at config-ready, Error on a provider's exception), the
// round-robin of NextEntry, the remote resource provider's paths, the database records and the featured
// icon.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "AndroidFixture.h"
#include "LogCapture.h"
#include "RemoteConfigSystemFake.h"
#include "TempFolder.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoException.h"
#include "Tarrow/Modules/CrossPromotion/ResourceProviders/RemoteConfigResourceProvider.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/AsIsSortingProvider.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/RemoteConfigSortingProvider.h"
#include "Tarrow/Modules/CrossPromotion/Ui/SettingsFeaturedIconHandler.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/PngWriter.h"
#include "platform/Files.h"

namespace {

using namespace Tarrow::Modules::CrossPromotion;
using Database = CrossPromoAssetDatabase;
using List = Database::GameEntries;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;

constexpr const char* kOwnApp = "com.tarrow.hearts";  // the device profile's bundle id

// Without a name the id is used in its place. The texture name is built from the id too, which
// lets the icon tests tell the games apart by their picture.
Database::Entry Game(const std::string& id, const std::string& name = {}) {
    auto entry = std::make_shared<Database::GameEntry>();
    entry->Id = id;
    entry->AppName = name.empty() ? id : name;
    entry->IconName = id;
    entry->Icon = Engine::Ui::Sprite{"CrossPromo/" + id, {0, 0, 192, 192}};
    return entry;
}

// A null entry becomes the word "null", so a provider that lets one through fails with a readable
// difference instead of a crash.
std::vector<std::string> Ids(const List& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) ids.push_back(entry ? entry->Id : "null");
    return ids;
}

// A resource provider that is handed its entries, or fails.
class FixedResources final : public ResourceProviders::IResourceProvider {
public:
    // Takes over the list, and Entries() hands out a pointer to that member; the pointer is good
    // only while the provider exists.
    explicit FixedResources(List entries) : entries_(std::move(entries)) {}
    const List* Entries() const override { return &entries_; }
    std::string TypeName() const override { return "FixedResources"; }

private:
    List entries_;
};

// Fails in one of two ways, because the module treats them differently: a CrossPromoException is
// handled inside Initialize, while any other exception passes through to the caller.
class FailingSort final : public SortingProviders::ISortingProvider {
public:
    explicit FailingSort(bool crossPromoError) : crossPromoError_(crossPromoError) {}
    List Sort(const List*) override {
        if (crossPromoError_) throw CrossPromoException("unusable");
        throw std::logic_error("a bug");
    }
    std::string TypeName() const override { return "FailingSort"; }

private:
    bool crossPromoError_;
};

class CrossPromoTest : public AndroidFixture {
protected:
    // Reset before and after each test, so that neither an earlier suite nor the next one shares
    // DeviceApps state with these tests, which change the installed packages.
    CrossPromoTest() { Tarrow::Modules::DeviceApps::DeviceApps::ResetForTests(); }
    ~CrossPromoTest() override { Tarrow::Modules::DeviceApps::DeviceApps::ResetForTests(); }

    CrossPromo& Module() { return *CrossPromo::CreateInstance(); }
    // Take() empties the capture, so each call returns the warnings logged since the last one.
    // Entries of other levels are taken out and dropped as well.
    static std::vector<std::string> Warnings(LogCapture& log) {
        std::vector<std::string> lines;
        for (const auto& entry : log.Take())
            if (entry.Level == Platform::LogLevel::Warning) lines.push_back(entry.Message);
        return lines;
    }

    RemoteConfigSystemFake remote;
    // The device's own app is in the list on purpose: the remote and installed-apps orders must
    // leave it out. The position matters too, since local[2] is compared as game "b" further down.
    List local = {Game(kOwnApp), Game("a"), Game("b"), Game("c")};
};

TEST_F(CrossPromoTest, TheRemoteOrderChoosesAndOrdersTheGamesWithAWarningForEachMismatch) {
    struct Case {
        const char* name;
        std::optional<std::string> value;  // "cp_sorting_provider"; none: absent
        std::vector<std::string> installed;
        std::vector<std::string> order;
        std::vector<std::string> warnings;  // exactly these, in this order
    };
    const auto notInRemote = [](const std::string& id) {
        return "App id " + id + " from local database was not found in remote config entries";
    };
    // Warnings follow a fixed order: first the remote ids that the database lacks, then the
    // database ids that the remote value does not enable, in database order. For c and a true and
    // b false the result is "c", "a", with a warning for the own app and then one for "b".
    // Installed games move to the end but keep their order among themselves, so c, b, a with "c"
    // installed becomes b, a, c.
    const std::vector<Case> cases = {
        {"absent: database order, installed last, own app out", std::nullopt, {"a"}, {"b", "c", "a"},
         {"Remote config sorting providers aren't set, use local values"}},
        {"empty object: as absent", "{}", {}, {"a", "b", "c"},
         {"Remote config sorting providers aren't set, use local values"}},
        {"a false member hides its game", R"({"c":true,"a":true,"b":false})", {}, {"c", "a"},
         {notInRemote(kOwnApp), notInRemote("b")}},
        {"an unknown id is named", R"({"x":true,"a":true,"b":true,"c":true})", {}, {"a", "b", "c"},
         {"App id x from remote config was not found in local database entries", notInRemote(kOwnApp)}},
        {"every member false: nothing shown", R"({"a":false,"b":false,"c":false})", {}, {},
         {notInRemote(kOwnApp), notInRemote("a"), notInRemote("b"), notInRemote("c")}},
        {"an empty name", R"({"":true,"a":true,"b":true,"c":true})", {}, {"a", "b", "c"},
         {"Null game entry was found in remote config", notInRemote(kOwnApp)}},
        {"all installed: all kept, in the configured order", R"({"c":true,"b":true,"a":true})", {"a", "b", "c"},
         {"c", "b", "a"}, {notInRemote(kOwnApp)}},
        {"installed ones go last, remote order kept", R"({"c":true,"b":true,"a":true})", {"c"}, {"b", "a", "c"},
         {notInRemote(kOwnApp)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The installed packages are set before the provider is created and sorts, so they apply
        // to this row's order.
        profile->InstalledPackages = c.installed;
        RemoteConfigSystemFake config;
        // Without a value the fake stays uninitialized, which stands for an absent setting.
        if (c.value) config.Initialize(RemoteConfigSystemFake::Data{{"cp_sorting_provider", *c.value}});
        // The capture opens before the provider is built, since its constructor can already log.
        LogCapture log;
        SortingProviders::RemoteConfigSortingProvider provider(&config);
        EXPECT_EQ(Ids(provider.Sort(&local)), c.order);
        EXPECT_EQ(Warnings(log), c.warnings);
    }
}

TEST_F(CrossPromoTest, UnusableRemoteValuesAreOneWarningAndTheDatabaseOrder) {
    // A cut-off object, an array, a member that is not a boolean and a bare number are refused as
    // a whole; no usable part of the value is kept.
    for (const char* value : {"{\"a\":", "[\"a\"]", R"({"a":"yes"})", "7"}) {
        SCOPED_TRACE(value);
        RemoteConfigSystemFake config;
        config.Initialize(RemoteConfigSystemFake::Data{{"cp_sorting_provider", value}});
        LogCapture log;
        SortingProviders::RemoteConfigSortingProvider provider(&config);
        // Read before Sort is called, which shows that the warning comes from the constructor and
        // that the constructor does not throw.
        auto warnings = Warnings(log);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind("Error initializing RemoteConfigSortingProvider", 0), 0u) << warnings[0];
        // The empty configuration is what makes Sort fall back to the database order, again
        // without the own app.
        EXPECT_TRUE(provider.Config().empty());
        EXPECT_EQ(Ids(provider.Sort(&local)), (std::vector<std::string>{"a", "b", "c"}));
    }
}

TEST_F(CrossPromoTest, BadLocalEntriesAreDroppedWithTheirWarnings) {
    // A null entry, an entry without an id and a good one: each bad one costs one warning, and
    // only "a" survives.
    const List bad = {nullptr, Game(""), Game("a")};
    LogCapture log;
    // A null config system is accepted and behaves like an absent setting, hence the third warning
    // below.
    SortingProviders::RemoteConfigSortingProvider remoteOrder(nullptr);
    EXPECT_EQ(Ids(remoteOrder.Sort(&bad)), std::vector<std::string>{"a"});
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{"Null game entry was found in local database",
                                                      "Null game entry Id was found in local database",
                                                      "Remote config sorting providers aren't set, use local values"}));
    SortingProviders::InstalledAppsSortingProvider installedLast;
    EXPECT_EQ(Ids(installedLast.Sort(&bad)), std::vector<std::string>{"a"});
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{"Null game entry was found when sorting.",
                                                      "Null game entry id was found when sorting."}));
    // A null list gives an empty result in both providers instead of being dereferenced.
    EXPECT_TRUE(installedLast.Sort(nullptr).empty());
    EXPECT_TRUE(remoteOrder.Sort(nullptr).empty());
}

TEST_F(CrossPromoTest, NextEntryCyclesOverEveryCallerAndRunsOnPastTheTopOfTheCount) {
    auto& module = Module();
    EXPECT_EQ(module.NextEntry(), nullptr) << "nothing before the build";
    module.Initialize(std::make_shared<FixedResources>(List{Game("a"), Game("b"), Game("c")}),
                      std::make_shared<SortingProviders::AsIsSortingProvider>());
    ASSERT_TRUE(module.Ready());
    std::vector<std::string> seen;
    // The count modulo 3 picks the entry, so seven calls give positions 0, 1, 2, 0, 1, 2, 0.
    for (int i = 0; i < 7; ++i) seen.push_back(module.NextEntry()->Id);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a"}));

    // INT32_MAX - 1 is position 0 of 3 (2147483646 = 3 × 715827882).
    module.SetCounterForTests(std::numeric_limits<std::int32_t>::max() - 1);
    seen.clear();
    // The second call uses 2147483647, which is position 1. The third would need 2147483648,
    // beyond a 32-bit int, yet must still give "c"; restarting the count at 0 there would show "a"
    // instead and break the cycle.
    for (int i = 0; i < 5; ++i) seen.push_back(module.NextEntry()->Id);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
    // The count must not turn negative, because the remainder of a negative number would point
    // before the start of the list.
    EXPECT_GE(module.Counter(), 0);
}

TEST_F(CrossPromoTest, AProvidersCrossPromoExceptionLeavesTheModuleInErrorWithoutEntries) {
    auto& module = Module();
    LogCapture log;
    // Nothing is thrown to the caller here: the module keeps the failure as its Error status, with
    // an empty list and a log entry.
    module.Initialize(std::make_shared<FixedResources>(local), std::make_shared<FailingSort>(true));
    EXPECT_EQ(module.Status(), Tarrow::ModuleStatus::Error);
    EXPECT_TRUE(module.Entries().empty());
    EXPECT_EQ(module.NextEntry(), nullptr);
    EXPECT_FALSE(log.Errors().empty()) << "logged";
    EXPECT_THROW(module.Initialize(std::make_shared<FixedResources>(local), std::make_shared<FailingSort>(false)),
                 std::logic_error)
        << "anything else reaches the start-up, which logs it";
    // The status is Error in this case too, although the exception left Initialize.
    EXPECT_EQ(module.Status(), Tarrow::ModuleStatus::Error);
    EXPECT_TRUE(module.UseInternalStatus()) << "the start-up does not overwrite the Error";

    // The featured icon then shows nothing.
    auto& object = world->CreateObject("Featured");
    auto& image = object.AddComponent<Engine::Ui::Image>();
    auto& icon = object.AddComponent<Ui::SettingsFeaturedIconHandler>();
    icon.image = &image;
    // With no next game the refresh must cope with a null entry and leave the image without a
    // sprite.
    icon.RefreshIcon();
    EXPECT_FALSE(image.GetSprite().has_value());
    EXPECT_EQ(icon.CurrentEntry(), nullptr);
}

TEST_F(CrossPromoTest, TheStartUpBuildsAtOnceAfterTheFirstFetchElseAtConfigReady) {
    Tarrow::TarrowConfig config;
    // The database is put together in memory: Register is filled first and OnLoaded() is called
    // afterwards, before the module reads any entries.
    config.CrossPromo.AndroidDatabase = std::make_shared<Database>();
    config.CrossPromo.AndroidDatabase->Register = local;
    config.CrossPromo.AndroidDatabase->OnLoaded();
    auto& module = Module();

    remote.SetInitialFetchDone(false);
    // With the first fetch still open, the call only arranges the build. The module stays in
    // WaitingInitialization with no entries until the config system becomes ready.
    CrossPromo::BuildAfterFirstFetch(&config, &remote);
    EXPECT_EQ(module.Status(), Tarrow::ModuleStatus::WaitingInitialization);
    EXPECT_TRUE(module.Entries().empty());
    // Initializing the fake is the config-ready moment, so the build sees the fetched value: b,
    // then a, with "c" left out because the value does not name it.
    remote.Initialize(RemoteConfigSystemFake::Data{{"cp_sorting_provider", R"({"b":true,"a":true})"}});
    EXPECT_TRUE(module.Ready());
    EXPECT_EQ(Ids(module.Entries()), (std::vector<std::string>{"b", "a"})) << "built with the fetched order";
    // Compares pointers, not contents: the module shares the database's entries instead of copying
    // them.
    EXPECT_EQ(module.Entries()[0], local[2]) << "the database's own entries";
    // A second config-ready must not build again, or the order would change while the game is
    // running.
    remote.Initialize(RemoteConfigSystemFake::Data{{"cp_sorting_provider", R"({"c":true})"}});
    EXPECT_EQ(Ids(module.Entries()), (std::vector<std::string>{"b", "a"})) << "once: later values wait for the next start";

    RemoteConfigSystemFake fetched;
    // This system has finished its fetch before the call, so the same module is built again on the
    // spot. Its data is empty, which gives the database order.
    fetched.Initialize(RemoteConfigSystemFake::Data{});
    CrossPromo::BuildAfterFirstFetch(&config, &fetched);
    EXPECT_EQ(Ids(module.Entries()), (std::vector<std::string>{"a", "b", "c"})) << "at once";
    EXPECT_EQ(module.ResourceProvider()->TypeName(), "LocalAssetResourceProvider");
    EXPECT_EQ(module.SortingProvider()->TypeName(), "RemoteConfigSortingProvider");
}

TEST_F(CrossPromoTest, TheFeaturedIconShowsTheNextGameAtEachRefresh) {
    auto& module = Module();
    module.Initialize(std::make_shared<FixedResources>(List{Game("a"), Game("b")}),
                      std::make_shared<SortingProviders::AsIsSortingProvider>());
    auto& object = world->CreateObject("Featured");
    auto& image = object.AddComponent<Engine::Ui::Image>();
    auto& icon = object.AddComponent<Ui::SettingsFeaturedIconHandler>();
    icon.image = &image;
    EXPECT_EQ(icon.CrossPromoMedia(), Tarrow::AnalyticsSystem::CrossPromoMediaTypes::SettingsButtonIcon);
    Frame();  // its start
    // The first frame alone fills the icon, with no call to RefreshIcon. The check is fatal
    // because the entry is dereferenced next.
    ASSERT_NE(icon.CurrentEntry(), nullptr);
    EXPECT_EQ(icon.CurrentEntry()->Id, "a");
    ASSERT_TRUE(image.GetSprite().has_value());
    EXPECT_EQ(image.GetSprite()->Texture, "CrossPromo/a");
    // Each refresh asks the module for its next entry, so with two games the icon shows "b" and
    // then returns to "a".
    icon.RefreshIcon();
    EXPECT_EQ(icon.CurrentEntry()->Id, "b");
    EXPECT_EQ(image.GetSprite()->Texture, "CrossPromo/b");
    icon.RefreshIcon();
    EXPECT_EQ(icon.CurrentEntry()->Id, "a");
}

TEST_F(CrossPromoTest, TheRemoteResourceProviderTakesOnlyIconsInsideTheResources) {
    TempFolder root;
    ASSERT_TRUE(Platform::Files::CreateDirectories(root / "Remote"));
    ASSERT_TRUE(Engine::PngWriter::Write(*Engine::Texture::Filled(8, 8, Engine::Color{0, 1, 0, 1}), root / "Remote/a.png"));
    // A real picture one level above the asset folder. The rows that try to reach it must
    // therefore fail because of their path, not because the file is missing.
    ASSERT_TRUE(Engine::PngWriter::Write(*Engine::Texture::Filled(8, 8, Engine::Color{0, 1, 0, 1}), root / "outside.png"));
    // The store is rooted at "Remote", so names are resolved from there: "a" is a.png inside it,
    // while "../outside" would lead to the picture above.
    Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(std::make_shared<Engine::AssetStore>(root / "Remote"));
    struct Case {
        const char* name;
        std::optional<std::string> value;
        bool usable;
    };
    // A leading ".." is tried in the name and in the folder, and so is an absolute path, because
    // the two parts are joined and either could lead out. The absolute rows splice in the
    // temporary folder's real path, so the target exists there as well.
    const std::vector<Case> cases = {
        {"an icon in the resources", R"({"ResourcesPath":"","Entries":[{"Id":"a","IconName":"a","AppName":"A"}]})", true},
        {"absent", std::nullopt, false},
        {"malformed", R"({"Entries":[)", false},
        {"an icon that is not there", R"({"Entries":[{"Id":"a","IconName":"b"}]})", false},
        {"a way out through the name", R"({"Entries":[{"Id":"a","IconName":"../outside"}]})", false},
        {"a way out through the folder", R"({"ResourcesPath":"..","Entries":[{"Id":"a","IconName":"outside"}]})", false},
        {"an absolute folder", (R"({"ResourcesPath":")" + root.Path() + R"(","Entries":[{"Id":"a","IconName":"outside"}]})"),
         false},
        {"an absolute name", (R"({"Entries":[{"Id":"a","IconName":")" + root.Path() + R"(/outside"}]})"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteConfigSystemFake config;
        if (c.value) config.Initialize(RemoteConfigSystemFake::Data{{"CPv2", *c.value}});
        if (c.usable) {
            // The constructor does all the work of reading the value and finding the icons, so a
            // bad value shows up as an exception right here.
            const ResourceProviders::RemoteConfigResourceProvider provider(&config);
            ASSERT_EQ(provider.Entries()->size(), 1u);
            const auto& entry = *provider.Entries()->front();
            EXPECT_EQ(entry.AppName, "A");
            ASSERT_TRUE(entry.Icon.has_value());
            EXPECT_EQ(entry.Icon->Texture, "a");
            // The sprite covers the 8 by 8 picture written above, so its size comes from the image
            // and not from the setting.
            EXPECT_EQ(entry.Icon->Region.width, 8);
            continue;
        }
        try {
            const ResourceProviders::RemoteConfigResourceProvider provider(&config);
            // Reached only if the constructor accepted the value. It records a failure without
            // throwing, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const CrossPromoException& error) {
            // Every cause gives the same message, and the actual reason is kept as the inner
            // exception. An exception of another type is not caught here and fails the test.
            EXPECT_STREQ(error.what(), "Error initializing RemoteConfigResourceProvider");
            EXPECT_TRUE(error.InnerException()) << "the failure kept inside";
        }
    }
    // The locator is shared by the whole process, so the store is taken out again; it points at a
    // folder that belongs to this test.
    Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
}

TEST_F(CrossPromoTest, DatabaseRecordsTheirTextAndTheirIds) {
    // Four records leave two entries: the second has no id and the third repeats the first one's
    // id. The first of the repeated ones wins, which is why the text below says "A" and not
    // "Again", and "com.tarrow.b" moves up to position 1.
    const auto database = Database::Parse(R"({"register":[
        {"Id":"com.tarrow.a","IconName":"a","Icon":"CrossPromo/a","TrackId":"11","AppName":"A","AppAction":"Install"},
        {"Id":"","AppName":"No id"},
        {"Id":"com.tarrow.a","AppName":"Again"},
        {"Id":"com.tarrow.b","AppName":"B"}]})");
    ASSERT_EQ(database->Entries().size(), 2u) << "an empty or repeated id is left out";
    EXPECT_EQ((*database)[0]->ToString(), "A (com.tarrow.a)\n - IconName: a\n - TrackId: 11\n - AppAction: Install");
    // Looking up by id and by position returns the same shared entry, and an unknown id gives null
    // instead of an exception.
    EXPECT_EQ((*database)["com.tarrow.b"], (*database)[1]);
    EXPECT_EQ((*database)["com.tarrow.x"], nullptr);
    ASSERT_TRUE((*database)[0]->Icon.has_value());
    EXPECT_FALSE((*database)[1]->Icon.has_value()) << "no picture named: a plain tile";

    // Copies the entry itself, not the shared pointer, so the text and the icon are compared on a
    // separate object.
    Database::GameEntry copy(*(*database)[0]);
    EXPECT_EQ(copy.ToString(), (*database)[0]->ToString());
    EXPECT_EQ(copy.Icon->Texture, "CrossPromo/a");
    EXPECT_FALSE(copy.IsEmpty());
    EXPECT_TRUE(Database::GameEntry().IsEmpty());
    LogCapture log;
    // A file that cannot be opened gives null and a single logged error, so callers must check the
    // result before using it.
    EXPECT_EQ(Database::Load("/nonexistent/CrossPromoAndroid.json"), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
