#pragma once
// Platforms without native dialogs: nothing shows and no action ever runs.

#include "Tarrow/Modules/NativePopups/INativePopups.h"

namespace Tarrow::Modules::NativePopups {

class NativePopupsDummy : public INativePopups {
public:
    void Notify(const std::string&, const std::string&, const std::string&, Action) override {}
    void Question(const std::string&, const std::string&, const std::string&, Action, const std::string&,
                  Action) override {}
};

}  // namespace Tarrow::Modules::NativePopups
