#pragma once
// Which native plug-in pieces the editor's build installs; build-time only, nothing reads it at run time.
// Switches() lists every switch in field order with the attribute it carries.

#include <array>
#include <optional>
#include <string_view>

#include "Tarrow/Configuration/PluginsFileAttribute.h"
#include "Tarrow/Configuration/PluginsPluginAttribute.h"

namespace Tarrow {

struct PluginsBuilderConfig {
    struct Switch {
        std::string_view Name;
        bool PluginsBuilderConfig::*Field;
        std::optional<PluginsFileAttribute> File;
        std::optional<PluginsPluginAttribute> Plugin;
    };
    static constexpr int SwitchCount = 11;

    bool AndroidManifest = true;
    bool GradleBaseProjectTemplate = true;
    bool LauncherManifest = true;
    bool GradleMainTemplate = true;
    bool GradleLauncherTemplate = true;
    bool PluginsAndroidIgnoreAssembly = true;
    bool GradlePropertiesTemplate = true;
    bool UserProguardFile = true;
    bool SettingsTemplateFile = true;
    bool Firebase = true;
    bool StatusBarManager = true;

    static const std::array<Switch, SwitchCount>& Switches();
};

}  // namespace Tarrow
