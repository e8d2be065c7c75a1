#pragma once
// A video file straight to one app.

#include <string>

namespace Tarrow::Modules::NativeSharing::Interfaces {

class IVideoSharing {
public:
    virtual ~IVideoSharing() = default;
    virtual void ShareVideo(const std::string& videoPath) = 0;
};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
