#pragma once
#include <string>

namespace Tarrow::Modules::NativeSharing::Android {

struct OnErrorEventArgs {
    std::string ErrorMessage;  // the plug-in's text, unchanged
};

}  // namespace Tarrow::Modules::NativeSharing::Android
