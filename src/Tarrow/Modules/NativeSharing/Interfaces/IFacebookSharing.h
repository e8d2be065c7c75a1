#pragma once
// Links, images and videos to Facebook; the post id or the error text comes back.

#include <functional>
#include <string>

#include "engine/Render/Texture.h"

namespace Tarrow::Modules::NativeSharing::Interfaces {

class IFacebookSharing {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;
    virtual ~IFacebookSharing() = default;
    virtual void ShareLink(const std::string& url, TextAction onSuccess, Action onCancel, TextAction onError) = 0;
    virtual void ShareImage(const Engine::Texture& image, TextAction onSuccess, Action onCancel,
                            TextAction onError) = 0;
    virtual void ShareVideo(const std::string& videoPath, TextAction onSuccess, Action onCancel,
                            TextAction onError) = 0;
};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
