#pragma once
// An image file with a message straight to one app.

#include <string>

namespace Tarrow::Modules::NativeSharing::Interfaces {

class IImageWithMessageSharing {
public:
    virtual ~IImageWithMessageSharing() = default;
    virtual void ShareImage(const std::string& imagePath, const std::string& message) = 0;
};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
