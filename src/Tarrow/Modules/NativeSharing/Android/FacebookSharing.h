#pragma once
// Facebook through the maker's sharing plug-in: a link, an image's raw pixels or a video file, each with
// a listener for the outcome.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Modules/NativeSharing/Android/FacebookSharingListener.h"

namespace Tarrow::Modules::NativeSharing::Android {

class FacebookSharing {
public:
    static void ShareLink(const std::string& url, const std::shared_ptr<FacebookSharingListener>& listener);
    static void ShareImage(const std::vector<std::uint8_t>& image, const std::shared_ptr<FacebookSharingListener>& listener);
    static void ShareVideo(const std::string& videoPath, const std::shared_ptr<FacebookSharingListener>& listener);
};

}  // namespace Tarrow::Modules::NativeSharing::Android
