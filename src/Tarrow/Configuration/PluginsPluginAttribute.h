#pragma once
// Marks a plug-in switch of PluginsBuilderConfig with the platforms whose plug-in it installs.

namespace Tarrow {

struct PluginsPluginAttribute {
    bool Android = true;
    bool Ios = true;
};

}  // namespace Tarrow
