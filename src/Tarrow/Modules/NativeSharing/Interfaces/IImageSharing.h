#pragma once
// An image file straight to one app.

#include <string>

namespace Tarrow::Modules::NativeSharing::Interfaces {

class IImageSharing {
public:
    virtual ~IImageSharing() = default;
    virtual void ShareImage(const std::string& imagePath) = 0;
};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
