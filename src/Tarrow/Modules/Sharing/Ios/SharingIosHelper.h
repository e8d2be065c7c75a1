#pragma once
// The iOS chooser stub: it only remembers the callback, which OnShared runs once with the result.

#include <functional>
#include <string>

#include "Tarrow/Modules/Sharing/ISharePlatform.h"

namespace Tarrow::Sharing::Ios {

class SharingIosHelper {
public:
    using OnSharedCallback = std::function<void(bool)>;

    static void ShowChooser(const std::string&, const Modules::Sharing::ShareImage&, OnSharedCallback onShared) {
        onShared_ = std::move(onShared);
    }
    static void OnShared(bool success) {
        auto callback = std::move(onShared_);
        onShared_ = nullptr;
        if (callback) callback(success);
    }

private:
    static inline OnSharedCallback onShared_;
};

}  // namespace Tarrow::Sharing::Ios
