#pragma once
// Instagram through the maker's sharing plug-in: an image file or a video file.

#include <string>

namespace Tarrow::Modules::NativeSharing::Android {

class InstagramSharing {
public:
    static void ShareImage(const std::string& imagePath);
    static void ShareVideo(const std::string& videoPath);
};

}  // namespace Tarrow::Modules::NativeSharing::Android
