#pragma once
// Marks an Android build-file switch of PluginsBuilderConfig with the file it installs and, when the file
// is installed under another name, that name.

#include <string>

namespace Tarrow {

struct PluginsFileAttribute {
    std::string File;
    std::string RenamedFile;
};

}  // namespace Tarrow
