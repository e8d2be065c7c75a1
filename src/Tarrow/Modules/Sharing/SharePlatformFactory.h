#pragma once
// The share platform of the running platform; the editor's is never picked here.

#include <memory>

#include "Tarrow/Modules/Sharing/ISharePlatform.h"

namespace Tarrow::Modules::Sharing {

class SharePlatformFactory {
public:
    static std::unique_ptr<ISharePlatform> Create();
};

}  // namespace Tarrow::Modules::Sharing
