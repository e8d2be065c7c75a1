#pragma once
// Twitter through the maker's sharing plug-in.

#include "Tarrow/Modules/NativeSharing/Android/MultimediaSharingBridge.h"
#include "Tarrow/Modules/NativeSharing/Android/Utils.h"

namespace Tarrow::Modules::NativeSharing::Android {

// Passes itself as the template argument so that the bridge can read ClassName when it first
// builds the Java handle.
class TwitterSharing : public MultimediaSharingBridge<TwitterSharing> {
public:
    static constexpr const char* ClassName = Utils::TwitterSharingClassName;
};

}  // namespace Tarrow::Modules::NativeSharing::Android
