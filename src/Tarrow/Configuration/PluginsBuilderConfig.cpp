/*
 * Builds the table that ties the boolean fields of PluginsBuilderConfig to their names and
 * attributes. A caller reads or sets a switch on a given config through the member pointer, so the
 * table itself holds no switch state.
 */
#include "Tarrow/Configuration/PluginsBuilderConfig.h"

namespace Tarrow {

const std::array<PluginsBuilderConfig::Switch, PluginsBuilderConfig::SwitchCount>& PluginsBuilderConfig::Switches() {
    using C = PluginsBuilderConfig;
    // No file in the table has a second name, so RenamedFile stays empty.
    auto file = [](const char* name) { return PluginsFileAttribute{name, {}}; };
    // Built once, on the first call. An extra row fails to compile, but a missing one would leave
    // an entry with an empty name and a null member pointer, so change the field, the row and
    // SwitchCount together.
    static const std::array<Switch, SwitchCount> switches{{
        {"AndroidManifest", &C::AndroidManifest, file("AndroidManifest.xml"), std::nullopt},
        {"GradleBaseProjectTemplate", &C::GradleBaseProjectTemplate, file("baseProjectTemplate.gradle"),
         std::nullopt},
        {"LauncherManifest", &C::LauncherManifest, file("LauncherManifest.xml"), std::nullopt},
        {"GradleMainTemplate", &C::GradleMainTemplate, file("mainTemplate.gradle"), std::nullopt},
        {"GradleLauncherTemplate", &C::GradleLauncherTemplate, file("launcherTemplate.gradle"), std::nullopt},
        {"PluginsAndroidIgnoreAssembly", &C::PluginsAndroidIgnoreAssembly, std::nullopt, std::nullopt},
        {"GradlePropertiesTemplate", &C::GradlePropertiesTemplate, file("gradleTemplate.properties"),
         std::nullopt},
        {"UserProguardFile", &C::UserProguardFile, file("proguard-user.txt"), std::nullopt},
        {"SettingsTemplateFile", &C::SettingsTemplateFile, file("settingsTemplate.gradle"), std::nullopt},
        {"Firebase", &C::Firebase, std::nullopt, PluginsPluginAttribute{.Android = true, .Ios = false}},
        {"StatusBarManager", &C::StatusBarManager, std::nullopt,
         PluginsPluginAttribute{.Android = false, .Ios = true}},
    }};
    return switches;
}

}  // namespace Tarrow
