#pragma once
// The platform side of a share: straight to one messenger (with its result) or through the system's
// chooser (without one).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Modules/Sharing/SharingApp.h"
#include "engine/Render/Texture.h"

namespace Tarrow::Modules::Sharing {

// The picture sent along; may be none.
using ShareImage = std::shared_ptr<const Engine::Texture>;

class ISharePlatform {
public:
    virtual ~ISharePlatform() = default;
    virtual void Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
                       std::function<void(bool)> onShareCallback) = 0;
    virtual void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                             const ShareImage& imageToShare, const std::vector<std::string>& priorityArray) = 0;
};

}  // namespace Tarrow::Modules::Sharing
