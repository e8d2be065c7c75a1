/*
 * Checks small platform parts that mostly hold defaults or do nothing in this build. The plug-in
 * switches are read through a table whose entries point at the configuration's fields, so the
 * table and the defaults are tested together. The texture reference and the iOS icon calls must
 * give empty results here, and the UI module is made in a test world but not initialised.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "Tarrow/Configuration/GuidPropertyTexture.h"
#include "Tarrow/Configuration/PluginsBuilderConfig.h"
#include "Tarrow/Configuration/PluginsInstallConfig.h"
#include "Tarrow/Native/AlternateIosAppIconManager.h"
#include "Tarrow/Ui/TarrowUi.h"

using namespace Tarrow;

namespace {

TEST(PluginsRecordsTest, EverySwitchIsOnAndCarriesItsAttribute) {
    const PluginsBuilderConfig config;
    const auto& switches = PluginsBuilderConfig::Switches();
    int files = 0;
    for (const auto& s : switches) {
        // Each entry holds a pointer to a member, read here on a default configuration, so a
        // switch that starts off fails under its name.
        EXPECT_TRUE(config.*s.Field) << s.Name;
        if (s.File) {
            ++files;
            EXPECT_FALSE(s.File->File.empty()) << s.Name;
        }
    }
    EXPECT_EQ(files, 8) << "every Android build-file switch but PluginsAndroidIgnoreAssembly";
    // The entries are found by fixed positions, so inserting or moving a switch in the table means
    // changing these indexes too.
    EXPECT_EQ(switches[0].Name, "AndroidManifest");
    EXPECT_FALSE(switches[5].File) << switches[5].Name;
    ASSERT_TRUE(switches[9].Plugin);
    EXPECT_TRUE(switches[9].Plugin->Android && !switches[9].Plugin->Ios) << "Firebase: Android only";
    ASSERT_TRUE(switches[10].Plugin);
    EXPECT_TRUE(!switches[10].Plugin->Android && switches[10].Plugin->Ios) << "StatusBarManager: iOS only";
    const PluginsPluginAttribute both;
    EXPECT_TRUE(both.Android && both.Ios);
    const PluginsInstallConfig installed;
    EXPECT_EQ(installed.Version, 0);
    EXPECT_TRUE(installed.InstalledFiles.empty() && installed.InstalledPackages.empty());
}

TEST(GuidPropertyTest, OnlyTheEditorResolvesAReference) {
    GuidPropertyTexture texture;
    // The reference is filled in, so the empty results below do not come from a missing one.
    texture.Guid = "8f2c";
    EXPECT_EQ(texture.GetPath(), "");
    EXPECT_EQ(texture.GetObject(), nullptr);
    EXPECT_EQ(texture.GetTexture(), nullptr);
}

TEST(AlternateIosAppIconManagerTest, TheAndroidBuildHasNoAlternateIcons) {
    // Setting a name is accepted without effect: the names read afterwards are still empty.
    AlternateIosAppIconManager::SetAlternateIconName("Gold");
    AlternateIosAppIconManager::ResetToDefaultIcon();
    EXPECT_FALSE(AlternateIosAppIconManager::SupportsAlternateIcons());
    EXPECT_EQ(AlternateIosAppIconManager::AppIconName(), "");
    EXPECT_EQ(AlternateIosAppIconManager::AlternateIconName(), "");
}

class TarrowUiTest : public WorldFixture {};

TEST_F(TarrowUiTest, TheModuleIsAnEmptyCacheOnItsOwnObject) {
    auto* ui = TarrowUi::CreateInstance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Owner().Name(), "Tarrow - TarrowUi");
    EXPECT_TRUE(ui->Cache().empty());
    // Creating the module does not initialise it; that is a later step.
    EXPECT_EQ(ui->Status(), ModuleStatus::WaitingInitialization);
}

}  // namespace
