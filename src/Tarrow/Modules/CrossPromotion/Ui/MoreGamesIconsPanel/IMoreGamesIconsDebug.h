#pragma once
// The strip's set-up as the scene gave it.

#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/ClickOperationType.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class IMoreGamesIconsDebug {
public:
    virtual ~IMoreGamesIconsDebug() = default;
    virtual ClickOperationType GetClickOperationType() const = 0;
    virtual bool IconsWithShadow() const = 0;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
