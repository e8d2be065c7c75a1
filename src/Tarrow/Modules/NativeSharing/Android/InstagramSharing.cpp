/*
 * Sends file paths to the plug-in's static Java methods, with no listener, so no outcome comes
 * back.
 */
#include "Tarrow/Modules/NativeSharing/Android/InstagramSharing.h"

#include "Tarrow/Modules/NativeSharing/Android/SharingJavaClass.h"

namespace Tarrow::Modules::NativeSharing::Android {

namespace {
// The unnamed namespace keeps this handle apart from the same-named function in the Facebook
// bridge.
SharingJavaClass& JavaClass() {
    static SharingJavaClass kept(Utils::InstagramSharingClassName);
    return kept;
}
}  // namespace

void InstagramSharing::ShareImage(const std::string& imagePath) { JavaClass().Call("shareImage", imagePath); }
void InstagramSharing::ShareVideo(const std::string& videoPath) { JavaClass().Call("shareVideo", videoPath); }

}  // namespace Tarrow::Modules::NativeSharing::Android
