#pragma once
#include <string>

namespace Tarrow::Modules::NativeSharing::Android {

// Carries the text of the plug-in's onSuccess call; a null arrives as an empty string.
struct OnSuccessEventArgs {
    std::string PostId;
};

}  // namespace Tarrow::Modules::NativeSharing::Android
