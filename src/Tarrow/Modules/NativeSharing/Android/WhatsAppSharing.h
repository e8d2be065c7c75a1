#pragma once
// WhatsApp through the maker's sharing plug-in: messages only.

#include <string>

namespace Tarrow::Modules::NativeSharing::Android {

class WhatsAppSharing {
public:
    static void ShareMessage(const std::string& message);
};

}  // namespace Tarrow::Modules::NativeSharing::Android
