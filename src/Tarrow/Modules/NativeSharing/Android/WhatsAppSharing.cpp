/*
 * Sends a text message through a class handle created on the first call and reused afterwards; no
 * result is returned.
 */
#include "Tarrow/Modules/NativeSharing/Android/WhatsAppSharing.h"

#include "Tarrow/Modules/NativeSharing/Android/SharingJavaClass.h"

namespace Tarrow::Modules::NativeSharing::Android {

void WhatsAppSharing::ShareMessage(const std::string& message) {
    static SharingJavaClass kept(Utils::WhatsAppSharingClassName);
    kept.Call("shareMessage", message);
}

}  // namespace Tarrow::Modules::NativeSharing::Android
