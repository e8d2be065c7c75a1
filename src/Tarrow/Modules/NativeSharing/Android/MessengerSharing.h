#pragma once
// Messenger through the maker's sharing plug-in.

#include "Tarrow/Modules/NativeSharing/Android/MultimediaSharingBridge.h"
#include "Tarrow/Modules/NativeSharing/Android/Utils.h"

namespace Tarrow::Modules::NativeSharing::Android {

// Adds only the Java class name to the shared bridge; being its own template instance, it keeps a
// class handle separate from Twitter's.
class MessengerSharing : public MultimediaSharingBridge<MessengerSharing> {
public:
    static constexpr const char* ClassName = Utils::MessengerSharingClassName;
};

}  // namespace Tarrow::Modules::NativeSharing::Android
