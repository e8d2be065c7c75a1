#pragma once

#include <memory>

#include "Tarrow/Modules/Att/IAttProvider.h"

namespace Tarrow::Modules::Att {

class AttProviderFactory {
public:
    // The provider of the running platform: always the Android one in this build.
    static std::unique_ptr<IAttProvider> CreateIAttProvider();
};

}  // namespace Tarrow::Modules::Att
