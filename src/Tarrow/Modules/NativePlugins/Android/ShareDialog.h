#pragma once
// The maker's share-dialog plug-in: the store link or a message handed to the system's share intents.

#include <string>

namespace Tarrow::Modules::NativePlugins::Android {

class ShareDialog {
public:
    static void ShareApp(const std::string& prependedMessage);
    static void ShareMessage(const std::string& message);
};

}  // namespace Tarrow::Modules::NativePlugins::Android
