#pragma once
// The localization's current language as the Firebase module reports it. The localization service
// registers behind it in ServiceLocator<IAppLanguageSource>; with an empty slot the code is "unknown".

#include <optional>
#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Firebase {

class IAppLanguageSource {
public:
    virtual ~IAppLanguageSource() = default;
    // The ISO code of the current language; none when there is no current language.
    virtual std::optional<std::string> CurrentLanguageCode() const = 0;
    // Raised after every language change.
    virtual Event<>& LanguageChanged() = 0;
};

}  // namespace Tarrow::Modules::Firebase
