#pragma once
// The featured game on the settings screen's more-games button.

#include "Tarrow/Modules/CrossPromotion/Ui/AFeaturedIconHandler.h"

namespace Tarrow::Modules::CrossPromotion::Ui {

class SettingsFeaturedIconHandler final : public AFeaturedIconHandler {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.SettingsFeaturedIconHandler")
public:
    AnalyticsSystem::CrossPromoMediaTypes CrossPromoMedia() const override {
        return AnalyticsSystem::CrossPromoMediaTypes::SettingsButtonIcon;
    }
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui
