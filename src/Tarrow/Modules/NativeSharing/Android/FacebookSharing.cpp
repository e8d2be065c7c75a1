/*
 * Forwards each share to a static Java method through one class handle used by all three calls.
 * SharingJavaClass puts the activity in front, so only the remaining arguments appear here. The
 * method names are plain strings that must match the Java class; the compiler cannot check them.
 */
#include "Tarrow/Modules/NativeSharing/Android/FacebookSharing.h"

#include "Tarrow/Modules/NativeSharing/Android/SharingJavaClass.h"

namespace Tarrow::Modules::NativeSharing::Android {

namespace {
// A function-local static, built once on first use even if threads race.
SharingJavaClass& JavaClass() {
    static SharingJavaClass kept(Utils::FacebookSharingClassName);
    return kept;
}
}  // namespace

void FacebookSharing::ShareLink(const std::string& url, const std::shared_ptr<FacebookSharingListener>& listener) {
    JavaClass().Call("shareLink", url, listener);
}

void FacebookSharing::ShareImage(const std::vector<std::uint8_t>& image,
                                 const std::shared_ptr<FacebookSharingListener>& listener) {
    JavaClass().Call("shareImage", image, listener);
}

void FacebookSharing::ShareVideo(const std::string& videoPath,
                                 const std::shared_ptr<FacebookSharingListener>& listener) {
    JavaClass().Call("shareVideo", videoPath, listener);
}

}  // namespace Tarrow::Modules::NativeSharing::Android
